// When a data folder kept in memory is next copied to lasting storage (the browser's IndexedDB). A committed
// write is copied as soon as the frame that made it has ended, so that a tab killed a moment later keeps it;
// copies follow each other at least `spacing` apart, so that a burst of writes (a match's end writes a
// handful of keys and events over a few frames) goes in one or two copies rather than one a frame. The page
// going out of sight copies what waits at once. Only the game's thread uses it.
#pragma once

#include <chrono>
#include <optional>

namespace engine {

class SaveSchedule {
 public:
  using Clock = std::chrono::steady_clock;

  // `retryDelay`: how long the writes of a copy that failed wait before they are tried again (a full quota
  // fails every copy alike, and each takes the whole folder).
  SaveSchedule(Clock::duration spacing, Clock::duration retryDelay) : spacing_(spacing), retryDelay_(retryDelay) {}

  // A write was committed at `now`. True when it is the first one waiting: the caller then sets a timer for
  // due() (which may be `now`: the timer then fires once the frame has ended); later writes join that wait.
  bool written(Clock::time_point now);
  // When the writes that wait are due to be copied; meaningful while waiting().
  Clock::time_point due() const { return due_; }
  bool waiting() const { return waiting_; }

  // A timer fired at `now`: true when a copy is to start, which takes in every write so far. False when none
  // is due yet (the wait was set later than the timer: set it again for due()) or none waits (the page's
  // going away copied them already).
  bool takeDue(Clock::time_point now);
  // The page is going away: true when a copy is to start now, with every write so far; false when none waits.
  bool takeNow(Clock::time_point now);
  // Starts a copy that takes in every write so far whether or not one waits (the program ends, and closing
  // the stores changed their files without a commit of their own).
  void takeAll(Clock::time_point now);
  // A copy that was started has ended. One that failed leaves its writes waiting again, retryDelay from
  // `now`: true when the caller is to set a timer for due() (no later write has set one already).
  bool finished(bool copied, Clock::time_point now);

  // Every committed write is in lasting storage: none waits and no copy is under way.
  bool saved() const { return !waiting_ && copying_ == 0; }

 private:
  Clock::duration spacing_;
  Clock::duration retryDelay_;
  bool waiting_ = false;
  Clock::time_point due_{};
  std::optional<Clock::time_point> lastCopy_;  // when the last copy started
  int copying_ = 0;                            // copies started and not yet ended
};

}  // namespace engine
