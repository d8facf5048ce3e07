// Which frames of the countdown tick: one that passes a whole second from 5 down to 1, and no other.
#include "game_flow/countdown_ticks.h"

#include <gtest/gtest.h>

namespace {

struct TickCase {
  float before, after;  // seconds left at the frame's start and end
  bool ticks;
};

TEST(CountdownTicks, AFrameTicksWhenItPassesOneOfTheLastFiveWholeSeconds) {
  for (const TickCase& c : {
           TickCase{5.01f, 4.99f, true},    // passing 5
           TickCase{5.02f, 5.0f, true},     // reaching 5 exactly passes it
           TickCase{5.0f, 4.98f, false},    // the frame after reaching it: already ticked
           TickCase{1.01f, 0.99f, true},    // passing 1, the last tick
           TickCase{6.01f, 5.99f, false},   // 6 is not ticked
           TickCase{0.5f, 0.48f, false},    // nor the end itself
           TickCase{0.01f, -0.01f, false},  // nor the wait for both jumpers past it
           TickCase{4.5f, 4.48f, false},    // a frame between two seconds
           TickCase{3.5f, 3.5f, false},     // a paused frame
           TickCase{3.2f, 1.8f, true},      // a long frame passing two seconds still ticks (once)
       }) {
    EXPECT_EQ(game_flow::passedTickedSecond(c.before, c.after), c.ticks) << c.before << " -> " << c.after;
  }
}

}  // namespace
