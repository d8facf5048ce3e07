// How long the analytics reporter waits before trying a failing endpoint again: doubling waits up to a cap.
#pragma once

#include <algorithm>
#include <chrono>

namespace engine {

struct RetrySchedule {
  std::chrono::milliseconds first{1000};
  // A player offline for an hour costs one attempt a minute, not thousands.
  std::chrono::milliseconds longest{60'000};

  // The wait after `failures` failed attempts in a row (1 or more): first, 2 × first, 4 × first, … ≤ longest.
  std::chrono::milliseconds delayAfter(int failures) const {
    std::chrono::milliseconds delay = first;
    for (int i = 1; i < failures && delay < longest; ++i) delay *= 2;
    return std::min(delay, longest);
  }
};

}  // namespace engine
