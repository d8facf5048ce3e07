// The save schedule's bookkeeping.
#include "engine/save_schedule.h"

#include <algorithm>

namespace engine {

bool SaveSchedule::written(Clock::time_point now) {
  if (waiting_) return false;
  waiting_ = true;
  // With a spacing of 10 s and a last copy started at 100 s, a write at 103 s is due at 110 s, one
  // at 115 s at once.
  due_ = lastCopy_ ? std::max(now, *lastCopy_ + spacing_) : now;
  return true;
}

bool SaveSchedule::takeDue(Clock::time_point now) {
  if (!waiting_ || now < due_) return false;
  return takeNow(now);
}

bool SaveSchedule::takeNow(Clock::time_point now) {
  if (!waiting_) return false;
  takeAll(now);
  return true;
}

void SaveSchedule::takeAll(Clock::time_point now) {
  waiting_ = false;
  lastCopy_ = now;
  ++copying_;
}

bool SaveSchedule::finished(bool copied, Clock::time_point now) {
  if (copying_ > 0) --copying_;
  // A write made during the failed copy already waits with its own due time.
  if (copied || waiting_) return false;
  waiting_ = true;
  due_ = now + retryDelay_;
  return true;
}

}  // namespace engine
