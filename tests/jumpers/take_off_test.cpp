// The take-off: the launch speed that just reaches the height point, and which height point a jump aims at.
#include "jumpers/take_off.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "support/jumper_fixture.h"

namespace {

// Checks the launch speed first as a plain function of rise and gravity, then on jumpers in a
// running world. There pointIndex selects a height point, Jump copies its position into
// currentPoint, and the speed shows on the body after the next frame. Tests therefore set the
// index and move the points before they call Jump.
struct SpeedCase {
  const char* name;
  float rise;
  float gravityY;
  float speed;
};

void PrintTo(const SpeedCase& c, std::ostream* out) { *out << c.name; }

class TakeOffSpeed : public testing::TestWithParam<SpeedCase> {};

TEST_P(TakeOffSpeed, JustReachesTheHeightPointOrStaysDown) {
  const SpeedCase& c = GetParam();
  // The expected speed is the square root of 2 * gravity * rise: 2 * 9.81 * 10 = 196.2 gives
  // 14.007. A rise of -3 would put -58.86 under the root, hence the check for NaN and the expected
  // 0.
  const float speed = jumpers::takeOffSpeed(c.rise, c.gravityY);
  EXPECT_FALSE(std::isnan(speed));
  EXPECT_NEAR(speed, c.speed, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Rises, TakeOffSpeed,
                         testing::Values(SpeedCase{"TenUnitsUnderStandardGravity", 10.0f, -9.81f, 14.007f},
                                         SpeedCase{"TheFifthPoint", 26.0f, -9.81f, 22.586f},
                                         SpeedCase{"PointAtTheJumpersHeight", 0.0f, -9.81f, 0.0f},
                                         SpeedCase{"PointBelowTheJumper", -3.0f, -9.81f, 0.0f},
                                         SpeedCase{"NoGravity", 10.0f, 0.0f, 0.0f},
                                         SpeedCase{"GravityPullingUp", 10.0f, 9.81f, 0.0f}),
                         [](const testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

class TakeOffTest : public jumper_testing::JumperTest {
 protected:
  TakeOffTest() {
    showJumpers();
    runFrames(1);
  }
  // Returns the player's own height point, so moving it changes where later jumps aim.
  engine::GameObject& point(int index) { return *player->firstPointPattern.at(static_cast<size_t>(index)); }
};

TEST_F(TakeOffTest, ThePlayerLeavesAtTheSpeedOfItsHeightPointAndPeaksThere) {
  const float start = player->transform().position().y;
  // Exactly ten units above the jumper, which repeats the first row of the speed table in the
  // running world.
  point(0).transform().setPosition({-3.5f, start + 10.0f, 0.0f});
  player->Jump(1000.0f);
  runFrames(1);
  EXPECT_NEAR(player->rb->velocity().y, 14.007f, 0.01f);
  EXPECT_FALSE(player->isGrounded);

  float peak = start;
  runUntil(
      [&] {
        peak = std::max(peak, player->transform().position().y);
        // Waits until the fall is well under way, so the peak has passed. The climb takes about
        // 14.007 / 9.81 = 1.43 s, well within the limit of 3 s.
        return player->rb->velocity().y < -1.0f;
      },
      3.0f);
  EXPECT_NEAR(peak - start, 10.0f, 0.2f);
}

TEST_F(TakeOffTest, AHeightPointBelowTheJumperGivesNoUpwardSpeed) {
  const float start = player->transform().position().y;
  point(0).transform().setPosition({-3.5f, start - 2.0f, 0.0f});
  player->Jump(1000.0f);
  runFrames(1);
  EXPECT_EQ(player->rb->velocity().y, 0.0f);
  // A NaN speed would spread to the position, so the jumper is watched for another second and must
  // still be where it stood.
  runFor(1.0f);
  EXPECT_FALSE(std::isnan(player->transform().position().y));
  EXPECT_NEAR(player->transform().position().y, start, 0.1f);
}

TEST_F(TakeOffTest, TheSixthAndLaterJumpsAimAtTheFifthPointAgain) {
  player->pointIndex = 4;
  player->Jump(1000.0f);
  const engine::Vector3 fifth = point(4).transform().position();
  EXPECT_EQ(player->currentPoint, fifth);

  // Moving the point after the fifth jump tells two behaviours apart: later jumps keep the stored
  // position and do not read the point again.
  point(4).transform().setPosition(fifth + engine::Vector3(0.0f, 5.0f, 0.0f));
  for (int index : {5, 6, 9}) {
    player->pointIndex = index;
    player->Jump(1000.0f);
    EXPECT_EQ(player->currentPoint, fifth) << "jump " << index + 1;
  }
}

TEST_F(TakeOffTest, EachOfTheFirstFiveJumpsAimsAtItsOwnPoint) {
  for (int index = 0; index < 5; ++index) {
    // The jumps follow each other without a landing, which is fine because only the chosen aim is
    // checked.
    player->pointIndex = index;
    player->Jump(1000.0f);
    EXPECT_EQ(player->currentPoint, point(index).transform().position()) << "jump " << index + 1;
    ai->pointIndex = index;
    ai->Jump(1000.0f);
    EXPECT_EQ(ai->currentPoint, ai->firstPointPattern.at(static_cast<size_t>(index))->transform().position());
  }
}

}  // namespace
