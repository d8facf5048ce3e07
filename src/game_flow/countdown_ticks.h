// The countdown's last seconds: a tick is heard as the time left passes each whole second from 5 down to 1,
// so the player hears the end coming without looking at the timer.
#pragma once

namespace game_flow {

inline constexpr int kTickedSeconds = 5;

// Whether the time left, in seconds of scaled time, passed one of the ticked seconds in going from `before`
// to `after`. A countdown that stands still (time scale 0) passes none; a frame long enough to pass two
// still gives one tick, as there is one tick sound.
constexpr bool passedTickedSecond(float before, float after) {
  for (int second = kTickedSeconds; second >= 1; --second) {
    if (before > static_cast<float>(second) && after <= static_cast<float>(second)) return true;
  }
  return false;
}

}  // namespace game_flow
