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

TEST(FramePacer, FramesStartOnAnEvenBeatAndAnOverrunRestartsItWithoutCatchingUp) {
  FramePacer pacer(FrameRateChoice::Sixty);
  EXPECT_DOUBLE_EQ(pacer.frameDone(10.0, 10.004), 10.0 + 1.0 / 60.0);
  // A frame that began a little late still ends on the beat.
  EXPECT_DOUBLE_EQ(pacer.frameDone(10.0 + 1.0 / 60.0 + 0.001, 10.025), 10.0 + 2.0 / 60.0);
  // One far over the beat: the next starts at once, and the beat counts on from there.
  EXPECT_DOUBLE_EQ(pacer.frameDone(10.0 + 2.0 / 60.0, 10.1), 10.1);
  EXPECT_DOUBLE_EQ(pacer.frameDone(10.1, 10.105), 10.1 + 1.0 / 60.0);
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

}  // namespace
