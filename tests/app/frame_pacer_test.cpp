// The frame pacer's choices, fed made-up frame times: the beat it keeps, and when it gives up 60 for 30
// and takes 60 back.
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
  // Now every frame starts on a 30 beat, and 18 ms frames never earn 60 back.
  const double before = start;
  start = runFrames(pacer, start, 300, 0.018);
  EXPECT_EQ(pacer.rate(), 30);
  EXPECT_NEAR(start - before, 300.0 / 30.0, 1e-6);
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

// Back at 30, the last two seconds (60 frames) decide, and at most 3 of them may be slow (more than 0.7 of
// the 60 beat): after two seconds of slow frames, light ones climb back at the 57th, when 3 slow ones are
// left in the window, and not a frame sooner.
TEST(FramePacer, AutomaticClimbsBackWhenAtMostThreeOfTheLastSixtyFramesAreSlow) {
  FramePacer pacer(FrameRateChoice::Automatic);
  double start = runFrames(pacer, 0.0, 60, 0.020);
  ASSERT_EQ(pacer.rate(), 30);
  start = runFrames(pacer, start, 60, 0.012);
  ASSERT_EQ(pacer.rate(), 30) << "frames of 12 ms are slow: over 0.7 of the 60 beat";
  int light = 0;
  while (pacer.rate() == 30 && light < 100) {
    start = runFrames(pacer, start, 1, 0.011);
    ++light;
  }
  EXPECT_EQ(light, 57);
}

TEST(FramePacer, AutomaticClimbsBackToSixtyOnlyAfterTwoSecondsOfLightFrames) {
  FramePacer pacer(FrameRateChoice::Automatic);
  double start = runFrames(pacer, 0.0, 60, 0.020);
  ASSERT_EQ(pacer.rate(), 30);
  // Work just under the 60 beat is not light enough: it would drop again at once.
  start = runFrames(pacer, start, 120, 0.015);
  EXPECT_EQ(pacer.rate(), 30);
  start = runFrames(pacer, start, 30, 0.008);
  EXPECT_EQ(pacer.rate(), 30);
  runFrames(pacer, start, 30, 0.008);
  EXPECT_EQ(pacer.rate(), 60);
}

// Back at 60, a whole second of frames at 60 is judged before the next drop: the frames of the climb do not
// count against the new rate.
TEST(FramePacer, AfterClimbingBackSixtyIsJudgedOnAWholeSecondOfItsOwnFrames) {
  FramePacer pacer(FrameRateChoice::Automatic);
  double start = runFrames(pacer, 0.0, 60, 0.020);
  ASSERT_EQ(pacer.rate(), 30);
  start = runFrames(pacer, start, 60, 0.008);
  ASSERT_EQ(pacer.rate(), 60);
  start = runFrames(pacer, start, 59, 0.020);
  EXPECT_EQ(pacer.rate(), 60) << "dropped before a second at 60 was over";
  runFrames(pacer, start, 1, 0.020);
  EXPECT_EQ(pacer.rate(), 30);
}

}  // namespace
