// Whether the game is away, as the world is told it (World::applicationPause): its window lost the focus, was
// minimised or hidden, or the browser's page went out of sight. A return is told only once a frame has run
// since the departure, so that a departure and return with no frame between them (a hidden page gets no
// animation frames; a focus flicker within one frame's events) still pause the game for that one frame:
// the match is on its pause panel when the player is back, and a recording keeps the pause (it notes the
// state at each frame).
#pragma once

#include <optional>

namespace engine {

class AwayState {
 public:
  // The window went away, or came back: what to tell the world now (true: paused), if anything.
  std::optional<bool> wentAway();
  std::optional<bool> cameBack();
  // Before a frame's events: a return that waited for the frame since the departure, now that it has run.
  std::optional<bool> frameBegins();
  // After a frame's events: the frame now runs with whatever the world has been told.
  void frameEventsDone() { pauseSeen_ = true; }

  bool away() const { return away_; }

 private:
  bool away_ = false;
  bool pauseSeen_ = true;  // a frame has run since the world was told the game is away
  bool returnWaiting_ = false;
};

}  // namespace engine
