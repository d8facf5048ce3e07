// A booster's approach as both sides meet it, rings and fly saw alike: a jumper within the 15 units the
// booster looks up slows the world to 0.3 and widens the camera to 75 degrees, once per booster; one higher up
// changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "scene/match/match_values.h"
#include "support/booster_fixture.h"

namespace {

using presentation::CameraScript;

enum class Side { Player, AI };

struct Approach {
  const char* name;
  int booster;  // boosters::kRingMode or kFlySawMode
  Side side;    // whose lane the booster hangs in, and who falls onto it
  float above;  // the jumper's feet over the booster's origin
  bool seen;
};

void PrintTo(const Approach& approach, std::ostream* out) { *out << approach.name; }

class BoosterApproachTest : public booster_testing::BoosterTest, public testing::WithParamInterface<Approach> {
 protected:
  BoosterApproachTest() {
    showJumpers();
    runFrames(2);
    ai->force = scene::match_values::kForce;
    // Left to its dice the AI spoils every booster in this scene; here it flies clean.
    parts.aiBehaviourController->isBoosterFail = false;
  }
};

TEST_P(BoosterApproachTest, AJumperWithinReachAboveSlowsTheWorldAndWidensTheCameraOnce) {
  const Approach& c = GetParam();
  boosters::BoosterSpawner& spawner = c.side == Side::Player
                                          ? static_cast<boosters::BoosterSpawner&>(*boosters.playerSpawner)
                                          : static_cast<boosters::BoosterSpawner&>(*boosters.aiSpawner);
  // Hung for a flight whose top is 20: between 6 and 12 up.
  engine::GameObject& booster = spawn(spawner, c.booster, 20.0f);
  runFrames(1);
  ASSERT_EQ(world.time.timeScale, 1.0f) << "nobody above yet";

  engine::Behaviour& jumper =
      c.side == Side::Player ? static_cast<engine::Behaviour&>(*player) : static_cast<engine::Behaviour&>(*ai);
  dropOnto(jumper, booster, c.above, 0.0f);
  runFrames(1);
  if (!c.seen) {
    EXPECT_EQ(world.time.timeScale, 1.0f);
    EXPECT_TRUE(camera->isFollowing);
    EXPECT_FALSE(camera->isZooming);
    return;
  }
  EXPECT_EQ(world.time.timeScale, 0.3f);
  EXPECT_FALSE(camera->isFollowing);
  EXPECT_TRUE(camera->isZooming);
  EXPECT_EQ(camera->zoom, 75.0f);
  runFrames(20);
  EXPECT_GT(camera->gameCamera->fieldOfView, 60.0f + 0.5f) << "the view widens from its normal 60 degrees";

  world.time.timeScale = 1.0f;
  runFrames(1);
  EXPECT_EQ(world.time.timeScale, 1.0f) << "at most once per booster";
}

INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterApproachTest,
    testing::Values(Approach{"RingsPlayerWithinReach", boosters::kRingMode, Side::Player, 14.0f, true},
                    Approach{"RingsPlayerOutOfReach", boosters::kRingMode, Side::Player, 16.0f, false},
                    Approach{"RingsAIWithinReach", boosters::kRingMode, Side::AI, 14.0f, true},
                    Approach{"RingsAIOutOfReach", boosters::kRingMode, Side::AI, 16.0f, false},
                    Approach{"FlySawPlayerWithinReach", boosters::kFlySawMode, Side::Player, 14.0f, true},
                    Approach{"FlySawPlayerOutOfReach", boosters::kFlySawMode, Side::Player, 16.0f, false},
                    Approach{"FlySawAIWithinReach", boosters::kFlySawMode, Side::AI, 14.0f, true},
                    Approach{"FlySawAIOutOfReach", boosters::kFlySawMode, Side::AI, 16.0f, false}),
    [](const testing::TestParamInfo<Approach>& info) { return std::string(info.param.name); });

}  // namespace
