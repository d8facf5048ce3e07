// The frame pacer's choices, fed made-up frame times: the beat it keeps, when it gives up 60 for 30, and
// its trials of 60 that take it back.
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using app::FramePacer;
using app::FrameRateChoice;

// Runs `frames` frames that each work for `work` seconds, starting each when the pacer says; returns the
// start of the frame after them.
double runFrames(FramePacer& pacer, double start, int frames, double work) {
  for (int i = 0; i < frames; ++i) start = pacer.frameDone(start, start + work);
  return start;
}

// From the run's first frame (the window counts time from it, so it starts at 0) or later in a run.
TEST(FramePacer, FramesStartOnAnEvenBeatAndAnOverrunRestartsItWithoutCatchingUp) {
  for (const double first : {0.0, 10.0}) {
    FramePacer pacer(FrameRateChoice::Sixty);
    EXPECT_DOUBLE_EQ(pacer.frameDone(first, first + 0.004), first + 1.0 / 60.0) << "from " << first;
    // A frame that began a little late still ends on the beat.
    EXPECT_DOUBLE_EQ(pacer.frameDone(first + 1.0 / 60.0 + 0.001, first + 0.025), first + 2.0 / 60.0)
        << "from " << first;
    // One far over the beat: the next starts at once, and the beat counts on from there.
    EXPECT_DOUBLE_EQ(pacer.frameDone(first + 2.0 / 60.0, first + 0.1), first + 0.1) << "from " << first;
    EXPECT_DOUBLE_EQ(pacer.frameDone(first + 0.1, first + 0.105), first + 0.1 + 1.0 / 60.0) << "from " << first;
  }
}

TEST(FramePacer, AChosenRateIsKeptWhateverTheFramesCost) {
  struct Case {
    FrameRateChoice choice;
    double work;
    int rate;
  };
  for (const Case& c : {Case{FrameRateChoice::Sixty, 0.030, 60}, Case{FrameRateChoice::Thirty, 0.002, 30}}) {
    FramePacer pacer(c.choice);
    const double next = runFrames(pacer, 0.0, 600, c.work);
    EXPECT_EQ(pacer.rate(), c.rate);
    EXPECT_NEAR(next, 600 * std::max(c.work, 1.0 / c.rate), 1e-6);
  }
}

// The game's own target caps the rate: at 60 it changes nothing, a lower one holds the pace down to it, and
// none (0 or less) leaves the choice alone.
TEST(FramePacer, TheGamesTargetCapsTheRateButNeverRaisesIt) {
  struct Case {
    FrameRateChoice choice;
    int ceiling;
    int rate;
  };
  for (const Case& c : {Case{FrameRateChoice::Thirty, 60, 30}, Case{FrameRateChoice::Sixty, 60, 60},
                        Case{FrameRateChoice::Automatic, 60, 60}, Case{FrameRateChoice::Sixty, 30, 30},
                        Case{FrameRateChoice::Sixty, 0, 60}, Case{FrameRateChoice::Thirty, -1, 30}}) {
    FramePacer pacer(c.choice);
    pacer.setCeiling(c.ceiling);
    EXPECT_EQ(pacer.rate(), c.rate) << "chosen " << static_cast<int>(c.choice) << ", ceiling " << c.ceiling;
    EXPECT_DOUBLE_EQ(pacer.frameDone(1.0, 1.004), 1.0 + 1.0 / c.rate) << "the beat follows the rate aimed at";
  }
}

// The game sets its target of 60 before every frame: the drop to 30 still holds.
TEST(FramePacer, AutomaticAtTheGamesTargetOfSixtyStillDropsToThirty) {
  FramePacer pacer(FrameRateChoice::Automatic);
  pacer.setCeiling(60);
  runFrames(pacer, 0.0, 60, 0.020);
  EXPECT_EQ(pacer.rate(), 30);
}

TEST(FramePacer, AutomaticKeepsSixtyWhileFramesFitAndAnOddSlowFrameDoesNotMoveIt) {
  FramePacer pacer(FrameRateChoice::Automatic);
  double start = 0.0;
  for (int second = 0; second < 10; ++second) {
    start = runFrames(pacer, start, 55, 0.012);
    start = runFrames(pacer, start, 5, 0.024);  // a hitch every second
  }
  EXPECT_EQ(pacer.rate(), 60);
}

TEST(FramePacer, AutomaticDropsToThirtyWhenAQuarterOfASecondsFramesOverrunAndHoldsIt) {
  FramePacer pacer(FrameRateChoice::Automatic);
  // Frames of 18 ms: 60 cannot be held, which takes a second to tell from a hitch.
  double start = runFrames(pacer, 0.0, 30, 0.018);
  EXPECT_EQ(pacer.rate(), 60);
  start = runFrames(pacer, start, 30, 0.018);
  EXPECT_EQ(pacer.rate(), 30);
  // Now every frame starts on a 30 beat until the trial of 60 two seconds later.
  const double before = start;
  start = runFrames(pacer, start, 59, 0.018);
  EXPECT_EQ(pacer.rate(), 30);
  EXPECT_NEAR(start - before, 59.0 / 30.0, 1e-6);
}

// A second of frames at 60 decides: a quarter of them (15) over the 60 beat drops to 30, 14 do not.
TEST(FramePacer, AutomaticDropsAtFifteenOverrunsInASecondAndNotAtFourteen) {
  for (const int overruns : {14, 15}) {
    FramePacer pacer(FrameRateChoice::Automatic);
    const double start = runFrames(pacer, 0.0, 60 - overruns, 0.010);
    runFrames(pacer, start, overruns, 0.020);
    EXPECT_EQ(pacer.rate(), overruns >= 15 ? 30 : 60) << overruns << " overruns in the first second";
  }
}

// Frames that cost more at 30 than at 60, as on two cores (the menu: about 16 ms a frame at 30, 11.5 ms at
// 60): their work at 30 looks too heavy for 60, yet 60 holds.
double menuWork(const FramePacer& pacer) { return pacer.rate() == 30 ? 0.016 : 0.0115; }

TEST(FramePacer, AutomaticClimbsBackToSixtyWhenSixtyHoldsThoughFramesAtThirtyLookHeavy) {
  FramePacer pacer(FrameRateChoice::Automatic);
  double start = runFrames(pacer, 0.0, 60, 0.020);
  ASSERT_EQ(pacer.rate(), 30);
  for (int i = 0; i < 59; ++i) start = pacer.frameDone(start, start + menuWork(pacer));
  EXPECT_EQ(pacer.rate(), 30) << "two seconds at 30 first";
  for (int i = 0; i < 600; ++i) start = pacer.frameDone(start, start + menuWork(pacer));
  EXPECT_EQ(pacer.rate(), 60) << "ten seconds later 60 has held";
}

// A machine that cannot hold 60 tries again and again, each time after twice the wait, up to 64 s: at
// most 15 frames of trying in every wait. A trial that holds puts the wait back to two seconds.
TEST(FramePacer, AFailedTrialOfSixtyEndsAfterFifteenFramesAndDoublesTheWaitForTheNext) {
  FramePacer pacer(FrameRateChoice::Automatic);
  double start = runFrames(pacer, 0.0, 60, 0.020);
  ASSERT_EQ(pacer.rate(), 30);
  const int expectedWaits[] = {60, 120, 240, 480, 960, 1920, 1920};  // frames at 30
  for (const int wait : expectedWaits) {
    SCOPED_TRACE(wait);
    int frames = 0;
    while (pacer.rate() == 30 && frames <= 2000) {
      start = pacer.frameDone(start, start + 0.020);
      ++frames;
    }
    EXPECT_EQ(frames, wait);
    int tried = 0;
    while (pacer.rate() == 60 && tried <= 60) {
      start = pacer.frameDone(start, start + 0.020);
      ++tried;
    }
    EXPECT_EQ(tried, 15);
  }
  // The machine gets lighter: the next trial holds, and a later drop waits two seconds again.
  while (pacer.rate() == 30) start = pacer.frameDone(start, start + 0.010);
  start = runFrames(pacer, start, 120, 0.010);
  ASSERT_EQ(pacer.rate(), 60);
  int heavy = 0;
  while (pacer.rate() == 60 && heavy <= 60) {
    start = pacer.frameDone(start, start + 0.020);
    ++heavy;
  }
  EXPECT_EQ(heavy, 15) << "frames grown heavy drop it after a quarter of a second of overruns";
  int frames = 0;
  while (pacer.rate() == 30 && frames <= 2000) {
    start = pacer.frameDone(start, start + 0.020);
    ++frames;
  }
  EXPECT_EQ(frames, 60);
}

}  // namespace
