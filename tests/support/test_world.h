// A small fixture for tests: a fresh world with an in-memory settings store and the log captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"

namespace testing_support {

class WorldTest : public ::testing::Test {
 protected:
  WorldTest();
  ~WorldTest() override;

  // Runs frames of 1/60 s (or the given real duration each).
  void runFrames(int count, float frameSeconds = 1.0f / 60.0f);
  // Runs frames (of `frameSeconds` real time) until the condition holds or `seconds` of game time have
  // passed; true when it held. It gives up, failing the test, after ten times the frames those seconds take
  // at full pace: a fault that stops the game's clock fails the test that waits on it instead of hanging it.
  template <class Condition>
  bool runUntil(Condition condition, float seconds, float frameSeconds = 1.0f / 60.0f) {
    const double end = world.time.time + seconds;
    const long bound = static_cast<long>(seconds / frameSeconds) * 10 + 600;
    for (long frame = 0; world.time.time < end; ++frame) {
      if (condition()) return true;
      if (frame >= bound) {
        ADD_FAILURE() << "the game's clock stood still: " << seconds << " s of game time never passed";
        return false;
      }
      runFrames(1, frameSeconds);
    }
    return condition();
  }
  // True when some captured log line contains the text.
  bool logged(const std::string& text) const;
  int timesLogged(const std::string& text) const;

  std::vector<std::string> logLines;
  engine::World world;
};

}  // namespace testing_support
