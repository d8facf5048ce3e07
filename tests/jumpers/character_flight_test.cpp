// The acrobat in flight: the character demo's take-off, moves chained while the finger is held, and a
// clean landing, through the real physics, animation and input.
#include <gtest/gtest.h>

#include <regex>

#include "engine/animation/animation_system.h"
#include "engine/files.h"
#include "engine/physics/physics.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/jumpers/character_demo.h"
#include "support/test_world.h"

namespace {

class CharacterFlightTest : public testing_support::WorldTest {
 protected:
  CharacterFlightTest() {
    engine::Input::install(world, scene::characterDemoFinger());
    engine::installPhysics(world);
    engine::installAnimation(world);
    auto controller = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
    EXPECT_TRUE(controller) << controller.error;
    scene::buildCharacterDemo(world, controller.value);
  }

  // The log lines that report a clip event, as "Event (State)".
  std::vector<std::string> events() const {
    std::vector<std::string> found;
    const std::regex eventLine(R"(s  ([A-Za-z]+ \([^)]*\)))");
    for (const auto& line : logLines) {
      std::smatch match;
      if (std::regex_search(line, match, eventLine)) found.push_back(match[1]);
    }
    return found;
  }
};

TEST_F(CharacterFlightTest, TheDemoAcrobatChainsMovesWhileHeldAndLandsCleanly) {
  float peak = 0.0f;
  engine::GameObject* acrobat = world.findByName("Player");
  ASSERT_NE(acrobat, nullptr);
  for (int frame = 0; frame < 360; ++frame) {
    runFrames(1);
    peak = std::max(peak, acrobat->transform().position().y);
  }
  EXPECT_NEAR(peak, scene::CharacterDemo::kHeightPoint, 0.02f * scene::CharacterDemo::kHeightPoint);
  EXPECT_TRUE(logged("landed on Plank cleanly"));
  EXPECT_FALSE(logged("in the body of a move"));

  const auto seen = events();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "ExecuteJump (Jump)");
  // Each move raises its four events in order; two moves fit between the press and the release.
  std::vector<std::string> phases;
  for (const auto& e : seen) {
    if (e.rfind("ExecuteJump", 0) != 0 && e.rfind("ResetState", 0) != 0 && e.rfind("UnlockJump", 0) != 0) {
      phases.push_back(e.substr(0, e.find(' ')));
    }
  }
  ASSERT_GE(phases.size(), 8u);
  const std::vector<std::string> cycle{"AcrobatStarting", "AcrobatStarted", "EndAnimation", "FinishAnimation"};
  for (size_t i = 0; i < phases.size(); ++i) EXPECT_EQ(phases[i], cycle[i % 4]) << "event " << i;
}

}  // namespace
