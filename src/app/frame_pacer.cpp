// Choosing between 60 and 30: down when a good share of a second's frames overran the 60 beat; back up by
// trying 60 after a wait at 30, and keeping it when it holds.
//
// Why a trial and not a threshold on the work at 30: a frame's work measured at 30 says little about its
// cost at 60. At 30 the drawing threads sleep between frames and wake cold, so the same menu measured 15.6
// to 16.9 ms a frame at 30 and 11.5 ms at 60 on two cores: a rule asking frames at 30 to fit in 70 % of the
// 60 beat never climbed, though 60 was affordable. Only frames at 60 tell whether 60 holds, so the pacer
// plays at 60 for a while and judges those frames by the rule that drops it. A trial that fails ends as
// soon as it has seen as many overruns as a drop needs (15 frames at the least) and doubles the wait for
// the next one (2 s, 4 s, ... up to 64 s), so a machine that cannot hold 60 spends a quarter of a second
// or less of every wait trying; a trial that holds for a second keeps 60 and puts the wait back to 2 s.
#include "app/frame_pacer.h"

#include <algorithm>

namespace app {
namespace {

constexpr double kSixtyBeat = 1.0 / 60.0;
// Frames judged at 60 before dropping: a second; a quarter of them over the beat means it cannot hold.
constexpr int kFramesAtSixty = 60;
constexpr int kOverrunsToDrop = 15;
// Frames at 30 before a trial of 60: two seconds after a drop, twice as long after each failed trial, at
// most 64 seconds.
constexpr int kFirstWait = 60;
constexpr int kLongestWait = 64 * 30;

}  // namespace

double FramePacer::frameDone(double start, double end) {
  if (choice_ == FrameRateChoice::Automatic) judge(end - start);
  const double beat = 1.0 / rate();
  if (nextStart_ < 0.0) nextStart_ = start;
  nextStart_ += beat;
  if (nextStart_ < end) nextStart_ = end;
  return nextStart_;
}

void FramePacer::judge(double work) {
  if (rate_ == 30) {
    if (++framesAtThirty_ < wait_) return;
    rate_ = 60;
    trial_ = true;
    recorded_ = 0;
    return;
  }
  recent_[static_cast<size_t>(recorded_ % kFramesAtSixty)] = work;
  ++recorded_;
  const auto begin = recent_.begin();
  const int overruns = static_cast<int>(
      std::count_if(begin, begin + std::min(recorded_, kFramesAtSixty), [](double w) { return w > kSixtyBeat; }));
  if (trial_) {
    if (overruns >= kOverrunsToDrop) {
      dropToThirty(std::min(2 * wait_, kLongestWait));
    } else if (recorded_ >= kFramesAtSixty) {
      trial_ = false;
      wait_ = kFirstWait;
    }
    return;
  }
  if (recorded_ >= kFramesAtSixty && overruns >= kOverrunsToDrop) dropToThirty(kFirstWait);
}

void FramePacer::dropToThirty(int wait) {
  rate_ = 30;
  trial_ = false;
  wait_ = wait;
  framesAtThirty_ = 0;
  recorded_ = 0;
}

}  // namespace app
