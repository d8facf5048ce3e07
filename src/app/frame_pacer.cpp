// Choosing between 60 and 30: down when a good share of a second's frames overran the 60 beat, back up
// when a few seconds at 30 showed work well inside it. The gap between the two thresholds keeps a machine
// near the edge from switching back and forth.
#include "app/frame_pacer.h"

#include <algorithm>

namespace app {
namespace {

constexpr double kSixtyBeat = 1.0 / 60.0;
// Frames judged at 60 before dropping: a second; a quarter of them over the beat means it cannot hold.
constexpr int kFramesAtSixty = 60;
constexpr int kOverrunsToDrop = 15;
// Frames judged at 30 before climbing (two seconds); all but a few must fit in this share of the 60 beat.
constexpr int kFramesAtThirty = 60;
constexpr int kSlowFramesAllowedToClimb = 3;
constexpr double kClimbShare = 0.7;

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
  const int window = rate_ == 60 ? kFramesAtSixty : kFramesAtThirty;
  recent_[static_cast<size_t>(recorded_ % window)] = work;
  if (++recorded_ < window) return;
  const auto begin = recent_.begin();
  const auto end = begin + window;
  if (rate_ == 60) {
    if (std::count_if(begin, end, [](double w) { return w > kSixtyBeat; }) >= kOverrunsToDrop) {
      rate_ = 30;
      recorded_ = 0;
    }
  } else if (std::count_if(begin, end, [](double w) { return w > kSixtyBeat * kClimbShare; }) <=
             kSlowFramesAllowedToClimb) {
    rate_ = 60;
    recorded_ = 0;
  }
}

}  // namespace app
