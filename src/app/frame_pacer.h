// The pace of the window's frames: 60 a second, or 30, or (by default) 60 while the machine keeps up and
// a steady 30 once it does not, since an even 30 looks smoother than a rate that wobbles between 45 and
// 55, with a trial of 60 now and then to take it back once it can be held (frame_pacer.cpp says why).
// Pure bookkeeping on the caller's clock, so the decision can be tried without waiting for real time.
#pragma once

#include <array>

namespace app {

// What the player chose; stored as its number (0 for the automatic choice).
enum class FrameRateChoice { Automatic = 0, Thirty = 30, Sixty = 60 };

class FramePacer {
 public:
  explicit FramePacer(FrameRateChoice choice) : choice_(choice), rate_(choice == FrameRateChoice::Thirty ? 30 : 60) {}

  // Frames a second aimed at now: the choice's, never more than the game's own target.
  int rate() const { return ceiling_ > 0 && ceiling_ < rate_ ? ceiling_ : rate_; }
  // The game's target frame rate; 0 or less for none.
  void setCeiling(int framesPerSecond) { ceiling_ = framesPerSecond; }

  // A frame began at `start` and its work (game, drawing, the swap) ended at `end`, in seconds. Returns
  // when the next frame should begin: on the even beat of the rate, or at once when the frame overran
  // its beat (then the beat starts again from there, rather than rushing frames to catch up).
  double frameDone(double start, double end);

 private:
  void judge(double work);
  // Down to 30 for `wait` frames before the next trial of 60.
  void dropToThirty(int wait);

  FrameRateChoice choice_;
  int rate_;
  int ceiling_ = 0;
  double nextStart_ = -1.0;
  // The latest frames' work at 60, oldest overwritten first.
  std::array<double, 60> recent_{};
  int recorded_ = 0;
  bool trial_ = false;  // at 60 on trial, after a wait at 30
  int wait_ = 0;        // frames at 30 before the next trial, set by each drop
  int framesAtThirty_ = 0;
};

}  // namespace app
