// The end-of-match motion: which jumper leaps and which is thrown off at each result, and the victory turn.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/parabola_controller.h"
#include "support/jumper_fixture.h"
#include "jumpers/move_catalogue.h"

namespace {

// Switches a jumper's end motion on by hand, as the match director would, and looks at the jumper
// a few frames later. A failed jumper is hung under a carrier object and thrown off with it, while
// any other leaps along a parabola and turns round. Both lose their own rigid body. The failure
// flag has to be set before the motion is enabled, because it decides between the two.
class WinMotionTest : public jumper_testing::JumperTest {
 protected:
  WinMotionTest() {
    showJumpers();
    runFrames(3);
  }

  // What became of a jumper a moment after its end motion started (or did not).
  enum class Motion { Leap, Throw, None };
  // Tells the motions apart by their traces: a leap is still turning, and a throw has made the
  // jumper a child of motion.jumper, the carrier. An enabled motion that shows neither also counts
  // as None, so a motion that failed to start does not pass for a leap.
  Motion motionOf(engine::GameObject& jumper, const jumpers::WinMotionController& motion) const {
    if (!motion.enabled()) return Motion::None;
    if (motion.rotating()) return Motion::Leap;
    if (jumper.transform().parent() != nullptr && jumper.transform().parent() == &motion.jumper->transform())
      return Motion::Throw;
    return Motion::None;
  }
};

struct ResultCase {
  const char* name;
  bool playerFailed;
  bool aiFailed;
  bool playerMotion;  // switched on by the match director for this result
  bool aiMotion;
  // Plain integers, because Motion is a protected member of the fixture and cannot be named here.
  int player;  // WinMotionTest::Motion
  int ai;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

class ResultMotionTest : public WinMotionTest, public testing::WithParamInterface<ResultCase> {};

TEST_P(ResultMotionTest, TheFailedJumperIsThrownAndAnyOtherLeaps) {
  const ResultCase& c = GetParam();
  player->isFailed = c.playerFailed;
  ai->isFailed = c.aiFailed;
  // The jumpers' own controllers are stopped first, since a running one may change the pose that
  // the end motion sets.
  player->setEnabled(false);
  ai->setEnabled(false);
  parts.playerWinMotion->setEnabled(c.playerMotion);
  parts.aiWinMotion->setEnabled(c.aiMotion);
  runFrames(2);

  EXPECT_EQ(static_cast<int>(motionOf(*parts.player, *parts.playerWinMotion)), c.player);
  EXPECT_EQ(static_cast<int>(motionOf(*parts.ai, *parts.aiWinMotion)), c.ai);
  // Despite its name, manager holds the expected motion of that jumper. A jumper expected to do
  // nothing gets no further checks.
  for (auto [jumper, manager] : {std::pair{parts.player.get(), c.player}, std::pair{parts.ai.get(), c.ai}}) {
    auto* anim = jumper->getComponent<engine::Animator>();
    if (manager == static_cast<int>(Motion::Throw)) {
      EXPECT_EQ(anim->currentStateName(), jumpers::states::kSeeSawFail);
      EXPECT_EQ(jumper->getComponent<engine::Rigidbody>(), nullptr) << "its own body is gone";
      EXPECT_FALSE(jumper->getComponent<engine::CapsuleCollider>()->enabled());
    }
    if (manager == static_cast<int>(Motion::Leap)) {
      EXPECT_EQ(anim->currentStateName(), jumpers::states::kWin);
      EXPECT_TRUE(jumper->getComponent<engine::ParabolaController>()->isAnimating());
      EXPECT_EQ(jumper->getComponent<engine::Rigidbody>(), nullptr);
    }
  }
}

// These must keep the order of WinMotionTest::Motion, because the test compares them with its
// values cast to int.
constexpr int kLeap = 0;
constexpr int kThrow = 1;
constexpr int kNone = 2;

// A result on time switches on the winner's motion only. After a failure both are switched on, and
// the flag alone decides who is thrown.
INSTANTIATE_TEST_SUITE_P(Results, ResultMotionTest,
                         testing::Values(ResultCase{"TimedWin", false, false, true, false, kLeap, kNone},
                                         ResultCase{"TimedLoss", false, false, false, true, kNone, kLeap},
                                         ResultCase{"TheAIFailed", false, true, true, true, kLeap, kThrow},
                                         ResultCase{"ThePlayerFailed", true, false, true, true, kThrow, kLeap}),
                         [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST_F(WinMotionTest, AThrownJumperFliesOffOnItsCarrier) {
  ai->isFailed = true;
  // Copied before the motion starts. Both positions are in world space, so the carrier's travel is
  // included although the jumper becomes its child.
  const engine::Vector3 before = parts.ai->transform().position();
  parts.aiWinMotion->setEnabled(true);
  runFor(0.5f);
  engine::GameObject& carrier = *parts.aiWinMotion->jumper;
  EXPECT_TRUE(carrier.activeSelf());
  EXPECT_GT(parts.ai->transform().position().x, before.x + 0.5f) << "thrown outwards";
  EXPECT_GT(parts.ai->transform().position().y, before.y) << "and up";
}

// The failure flag is set and still the jumper leaps, so the throw also depends on the object's
// name. Renaming a jumper in the scene would change its end motion.
TEST_F(WinMotionTest, AJumperOfAnotherNameAlwaysLeaps) {
  parts.ai->name = "Stunt Double";
  ai->isFailed = true;
  parts.aiWinMotion->setEnabled(true);
  runFrames(2);
  EXPECT_TRUE(parts.aiWinMotion->rotating());
}

TEST_F(WinMotionTest, TheVictoryTurnEndsFacingAwayWhateverItsPace) {
  for (float smooth : {0.2f, 0.5f, 2.0f}) {
    parts.playerWinMotion->smooth = smooth;
    parts.playerWinMotion->setEnabled(true);
    runFor(4.0f);
    const engine::Quaternion turned = parts.player->transform().rotation();
    // A half turn about the vertical: w 0, y ±1.
    EXPECT_NEAR(std::abs(turned.y), 1.0f, 1e-3f) << "smooth " << smooth;
    // w is the cosine of half the angle, so 0.01 allows about 1.1 degrees of error. This is the
    // stricter of the two checks, since y hardly changes near a half turn.
    EXPECT_NEAR(turned.w, 0.0f, 1e-2f) << "smooth " << smooth;
    // Turns the jumper back to the side, so that the next pace has a turn to make and cannot pass
    // on the result of the last one.
    parts.player->transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
  }
}

}  // namespace
