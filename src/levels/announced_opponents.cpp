// Reads the announcer's one name table (game_flow::NameGenerator) rather than keeping a copy that could drift.
#include "levels/announced_opponents.h"

#include <utility>

#include "vocabulary/shown_names.h"

namespace levels {

AnnouncedOpponents::AnnouncedOpponents(std::uint64_t seed) : random_(seed) {
  for (const std::string& name : announcer_.names) readNames_.push_back(game_flow::opponentName(name));
}

AnnouncedOpponents::AnnouncedOpponents(std::uint64_t state, std::string previous) : AnnouncedOpponents(state) {
  previous_ = std::move(previous);
}

std::string AnnouncedOpponents::nameFor(int level) {
  const int count = static_cast<int>(readNames_.size());
  if (level <= count) {
    // The announcer's own lookup: above the table it would be random, within it it is the level's fixed name.
    previous_ = game_flow::opponentName(announcer_.GetName(level));
    return previous_;
  }
  std::string name = readNames_[random_.below(count)];
  while (name == previous_) name = readNames_[random_.below(count)];
  previous_ = name;
  return name;
}

}  // namespace levels
