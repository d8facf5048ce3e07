// The ring group as a jumper meets it: falling cleanly through earns the passing side 100 hidden points
// and shows them, a touched ring breaks the group for nothing, and the slowed world and widened camera of
// the approach (booster_approach_test.cpp) last until the group ends.
#include <gtest/gtest.h>

#include "boosters/ring_controller.h"
#include "boosters/ring_exit_detector.h"
#include "boosters/rings_parent_controller.h"
#include "engine/physics/collider.h"
#include "jumpers/move_catalogue.h"
#include "support/booster_fixture.h"
#include "vocabulary/settings_keys.h"

namespace {

using boosters::RingsParentController;

// Some tests let a jumper fall through the group under physics; others call the trigger handlers
// by hand to fix the number of passes. The AI's dice are left alone here, so a test that needs a
// clean AI fall has to switch them off itself.
class RingsTest : public booster_testing::BoosterTest {
 protected:
  RingsTest() {
    showJumpers();
    runFrames(2);
  }

  // A ring group hung for a flight whose top is 20: between 6 and 12 up.
  engine::GameObject& hangRings(boosters::BoosterSpawner& spawner) {
    return spawn(spawner, boosters::kRingMode, 20.0f);
  }

  // The state that the jumper's popup `child` plays (8: "None Score", 9: "100x Score").
  static std::string popupState(engine::GameObject& jumper, int child) {
    // The popup is found by position and not by name, with no null checks: reordering the jumper's
    // children would make this read another object or crash.
    engine::Transform* popup = jumper.transform().child(2)->child(0)->child(child);
    return popup->gameObject().getComponent<engine::Animator>()->currentStateName();
  }
};

// A side falling cleanly through its own ring group, and what the pass teaches the player.
struct RingPass {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  bool byThePlayer;
  int lessonLearned;  // TUTORIAL_4 afterwards: only the player's own pass teaches the rings
};

// GoogleTest finds this by argument type; without it a failure would print the struct as raw
// bytes.
void PrintTo(const RingPass& pass, std::ostream* out) { *out << pass.name; }

// Uses WithParamInterface because the fixture already brings in the test base class, which
// TestWithParam would inherit a second time.
class RingPassTest : public RingsTest, public testing::WithParamInterface<RingPass> {};

TEST_P(RingPassTest, AFallThroughGivesThePasserTheBonusOnItsHiddenAndItsShownScoreAndTheOtherNothing) {
  const RingPass& c = GetParam();
  // The two spawners differ in type, so both are cast to their shared base to give the conditional
  // one result type.
  boosters::BoosterSpawner& spawner = c.byThePlayer ? static_cast<boosters::BoosterSpawner&>(*boosters.playerSpawner)
                                                    : static_cast<boosters::BoosterSpawner&>(*boosters.aiSpawner);
  engine::GameObject& group = hangRings(spawner);
  // Set for the player's case too: an AI making moves of its own could score, and the side that
  // does not pass is expected to stay at 0.
  parts.aiBehaviourController->isBoosterFail = false;
  ai->canAcrobat = false;
  engine::Behaviour& passer =
      c.byThePlayer ? static_cast<engine::Behaviour&>(*player) : static_cast<engine::Behaviour&>(*ai);
  bool sawBonusPopup = false;
  dropOnto(passer, group, 6.0f, 2.0f);
  (c.byThePlayer ? *player->anim : *ai->anim).Play(jumpers::states::kLanding);
  ASSERT_TRUE(runUntil(
      [&] {
        // The popup is sampled every frame and remembered, because its state may have moved on by
        // the time the group is gone.
        sawBonusPopup = sawBonusPopup || popupState(passer.gameObject(), 9) == "100x Score";
        return world.findByName("Rings") == nullptr;
      },
      10.0f));
  EXPECT_EQ(c.byThePlayer ? player->playerHiddenScore : ai->aiHiddenScore, 100);
  EXPECT_EQ(c.byThePlayer ? player->playerScore : ai->aiScore, 100);
  EXPECT_EQ(c.byThePlayer ? ai->aiHiddenScore : player->playerHiddenScore, 0);
  EXPECT_EQ(c.byThePlayer ? ai->aiScore : player->playerScore, 0);
  EXPECT_TRUE(sawBonusPopup);
  EXPECT_EQ(world.findByName("Broken Ring"), nullptr);
  EXPECT_EQ(keys::read(keys::TUTORIAL_4), c.lessonLearned);
  EXPECT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(camera->isFollowing);
  EXPECT_FALSE(camera->isZooming);
}

INSTANTIATE_TEST_SUITE_P(Sides, RingPassTest,
                         testing::Values(RingPass{"ThePlayer", true, 1}, RingPass{"TheAI", false, 0}),
                         [](const testing::TestParamInfo<RingPass>& info) { return std::string(info.param.name); });

TEST_F(RingsTest, AMoveThatSpreadsTheArmsBreaksARingAndTheGroupGivesNothing) {
  engine::GameObject& group = hangRings(*boosters.aiSpawner);
  dropOnto(*ai, group, 5.0f, 2.0f);
  ai->StartFailAcrobat();
  bool broke = false;
  ASSERT_TRUE(runUntil(
      [&] {
        // The broken ring hangs under the group and goes with it, so it has to be noticed while
        // the group still exists.
        broke = broke || world.findByName("Broken Ring") != nullptr;
        return world.findByName("Rings") == nullptr;
      },
      10.0f));
  EXPECT_TRUE(broke);
  EXPECT_LT(ai->aiHiddenScore, 100) << "the twist's own points, no bonus";
  EXPECT_EQ(world.time.timeScale, 1.0f);
}

TEST_F(RingsTest, TheFirstTwoCountedPassesPopNoScoreAndKeepTheGroup) {
  engine::GameObject& group = hangRings(*boosters.playerSpawner);
  auto* rings = group.getComponent<RingsParentController>();
  const auto& body = *parts.player->getComponent<engine::CapsuleCollider>();
  for (int pass = 1; pass <= 2; ++pass) {
    rings->OnTriggerEnter(body);
    EXPECT_EQ(popupState(*parts.player, 8), "None Score") << "pass " << pass;
    EXPECT_EQ(player->playerHiddenScore, 0);
  }
  // An ended group is gone within 1.1 s, so one still there after 1.5 s was not ended by two
  // passes.
  runFor(1.5f);
  EXPECT_NE(world.findByName("Rings"), nullptr);
  rings->OnTriggerEnter(body);
  EXPECT_EQ(player->playerHiddenScore, 100);
  EXPECT_EQ(popupState(*parts.player, 9), "100x Score");
  EXPECT_TRUE(runUntilGone("Rings", 1.1f));
}

TEST_F(RingsTest, TheForearmIsNeverCountedAsAPass) {
  engine::GameObject& group = hangRings(*boosters.playerSpawner);
  auto* rings = group.getComponent<RingsParentController>();
  engine::GameObject& arm = world.createObject("Base HumanRForearm", parts.player.get());
  const auto& sensor = arm.addComponent<engine::SphereCollider>();
  // Four entries are one more than the three that would pay the bonus, so a counted forearm could
  // not go unnoticed.
  for (int i = 0; i < 4; ++i) rings->OnTriggerEnter(sensor);
  EXPECT_EQ(rings->impactCounter, 0);
  EXPECT_EQ(player->playerHiddenScore, 0);
}

TEST_F(RingsTest, ABrokenRingClearsTheRingsAndTurnsTheNextPassIntoTheEnd) {
  engine::GameObject& group = hangRings(*boosters.playerSpawner);
  auto* rings = group.getComponent<RingsParentController>();
  // No jumper is dropped here, so the slowed time and widened view of an approach are set by hand
  // for the break to undo.
  world.time.timeScale = 0.3f;
  camera->SwitchToZoomOut();
  const auto& body = *parts.player->getComponent<engine::CapsuleCollider>();
  // Two passes leave the group one short of its bonus: unbroken, the next would pay 100 points.
  rings->OnTriggerEnter(body);
  rings->OnTriggerEnter(body);

  world.findByName("Ring2")->getComponent<boosters::RingControllerV2>()->OnTriggerEnter(body);
  EXPECT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(camera->isFollowing);
  // Time and camera are restored inside the call, but the rings are looked for only after a frame,
  // which lets their removal take effect.
  runFrames(1);
  for (const char* name : {"Ring1", "Ring2", "Ring3"}) EXPECT_EQ(world.findByName(name), nullptr) << name;
  ASSERT_NE(world.findByName("Broken Ring"), nullptr);
  EXPECT_EQ(world.findByName("Broken Ring")->transform().parent(), &group.transform());

  // Slowed again so that the return to 1 below is the work of this last pass and not left over
  // from the break.
  world.time.timeScale = 0.3f;
  rings->OnTriggerEnter(body);
  EXPECT_EQ(player->playerHiddenScore, 0);
  EXPECT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(runUntilGone("Rings", 1.1f));
}

TEST_F(RingsTest, TheExitEndsTheGroupAndTheWideViewFourSecondsOfScaledTimeAfterItIsLeft) {
  engine::GameObject& group = hangRings(*boosters.aiSpawner);
  auto* exit = world.findByName("Ring Exit Detector")->getComponent<boosters::RingExitDetector>();
  world.time.timeScale = 0.3f;
  // The approach has widened the view.
  camera->isFollowing = false;
  camera->isZooming = true;
  camera->zoom = 75.0f;
  const double start = world.time.unscaledTime;
  // The exit is reported by hand, so the wait starts at a known moment, right after the clock is
  // read.
  exit->OnTriggerExit(*parts.ai->getComponent<engine::CapsuleCollider>());
  // The limit of 4.2 counts scaled seconds, just over the 4 the detector waits. At a scale of 0.3
  // those 4 last 4 / 0.3 = 13.33 real seconds, so with 0.1 of slack the check below asks for more
  // than 13.23.
  ASSERT_TRUE(runUntil([&] { return exit->isExited; }, 4.2f));
  EXPECT_GT(world.time.unscaledTime - start, 4.0 / 0.3 - 0.1) << "4 s of scaled time, longer in real time";
  EXPECT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(camera->isFollowing);
  EXPECT_FALSE(camera->isZooming) << "the view would stay widened for the rest of the match";
  EXPECT_TRUE(runUntilGone("Rings", 1.1f));
  (void)group;
}

}  // namespace
