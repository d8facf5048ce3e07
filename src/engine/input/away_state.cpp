// The away state's bookkeeping.
#include "engine/input/away_state.h"

namespace engine {

// Turns focus changes into at most one report each, holding back a return until frameEventsDone
// has marked a frame since the departure.
std::optional<bool> AwayState::wentAway() {
  // Leaving again cancels a held return, with away_ still true.
  returnWaiting_ = false;
  if (away_) return std::nullopt;
  away_ = true;
  pauseSeen_ = false;
  return true;
}

std::optional<bool> AwayState::cameBack() {
  if (!away_) return std::nullopt;
  if (!pauseSeen_) {
    returnWaiting_ = true;
    return std::nullopt;
  }
  away_ = false;
  return false;
}

std::optional<bool> AwayState::frameBegins() {
  if (!returnWaiting_ || !pauseSeen_) return std::nullopt;
  returnWaiting_ = false;
  away_ = false;
  return false;
}

}  // namespace engine
