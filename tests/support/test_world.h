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
  // Runs frames until the condition holds or `seconds` of game time have passed; true when it held.
  template <class Condition>
  bool runUntil(Condition condition, float seconds) {
    const double end = world.time.time + seconds;
    while (world.time.time < end) {
      if (condition()) return true;
      runFrames(1);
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
