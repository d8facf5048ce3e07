// The ring group as a jumper meets it: falling cleanly through earns the passing side 100 hidden points
// and shows them, a touched ring breaks the group for nothing, and the approach slows the world and widens
// the camera until the group ends.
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
    engine::Transform* popup = jumper.transform().child(2)->child(0)->child(child);
    return popup->gameObject().getComponent<engine::Animator>()->currentStateName();
  }

  // Falls the jumper through the group in "Landing" (arms in) until the group has gone.
  void fallThrough(engine::Behaviour& jumper, engine::GameObject& group, engine::Animator& anim) {
    dropOnto(jumper, group, 6.0f, 2.0f);
    anim.Play(jumpers::states::kLanding);
    ASSERT_TRUE(runUntilGone("Rings", 10.0f));
  }
};

TEST_F(RingsTest, AFallThroughGivesThePlayerTheBonusOnItsHiddenAndItsShownScore) {
  engine::GameObject& group = hangRings(*boosters.playerSpawner);
  bool sawBonusPopup = false;
  dropOnto(*player, group, 6.0f, 2.0f);
  player->anim->Play(jumpers::states::kLanding);
  ASSERT_TRUE(runUntil(
      [&] {
        sawBonusPopup = sawBonusPopup || popupState(*parts.player, 9) == "100x Score";
        return world.findByName("Rings") == nullptr;
      },
      10.0f));
  EXPECT_EQ(player->playerHiddenScore, 100);
  EXPECT_EQ(player->playerScore, 100);
  EXPECT_EQ(ai->aiHiddenScore, 0);
  EXPECT_EQ(ai->aiScore, 0);
  EXPECT_TRUE(sawBonusPopup);
  EXPECT_EQ(world.findByName("Broken Ring"), nullptr);
  EXPECT_EQ(keys::read(keys::TUTORIAL_4), 1);
  EXPECT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(camera->isFollowing);
  EXPECT_FALSE(camera->isZooming);
}

TEST_F(RingsTest, TheAIsPassScoresForTheAIAloneAndTeachesThePlayerNothing) {
  engine::GameObject& group = hangRings(*boosters.aiSpawner);
  parts.aiBehaviourController->isBoosterFail = false;
  ai->canAcrobat = false;
  fallThrough(*ai, group, *ai->anim);
  EXPECT_EQ(ai->aiHiddenScore, 100);
  EXPECT_EQ(ai->aiScore, 100);
  EXPECT_EQ(player->playerHiddenScore, 0);
  EXPECT_EQ(player->playerScore, 0);
  EXPECT_EQ(keys::read(keys::TUTORIAL_4), 0);
}

TEST_F(RingsTest, AMoveThatSpreadsTheArmsBreaksARingAndTheGroupGivesNothing) {
  engine::GameObject& group = hangRings(*boosters.aiSpawner);
  dropOnto(*ai, group, 5.0f, 2.0f);
  ai->StartFailAcrobat();
  bool broke = false;
  ASSERT_TRUE(runUntil(
      [&] {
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
  for (int i = 0; i < 4; ++i) rings->OnTriggerEnter(sensor);
  EXPECT_EQ(rings->impactCounter, 0);
  EXPECT_EQ(player->playerHiddenScore, 0);
}

TEST_F(RingsTest, ABrokenRingClearsTheRingsAndTurnsTheNextPassIntoTheEnd) {
  engine::GameObject& group = hangRings(*boosters.playerSpawner);
  auto* rings = group.getComponent<RingsParentController>();
  world.time.timeScale = 0.3f;
  camera->SwitchToZoomOut();
  const auto& body = *parts.player->getComponent<engine::CapsuleCollider>();
  rings->OnTriggerEnter(body);
  rings->OnTriggerEnter(body);

  world.findByName("Ring2")->getComponent<boosters::RingControllerV2>()->OnTriggerEnter(body);
  EXPECT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(camera->isFollowing);
  runFrames(1);
  for (const char* name : {"Ring1", "Ring2", "Ring3"}) EXPECT_EQ(world.findByName(name), nullptr) << name;
  ASSERT_NE(world.findByName("Broken Ring"), nullptr);
  EXPECT_EQ(world.findByName("Broken Ring")->transform().parent(), &group.transform());

  world.time.timeScale = 0.3f;
  rings->OnTriggerEnter(body);
  EXPECT_EQ(player->playerHiddenScore, 0);
  EXPECT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(runUntilGone("Rings", 1.1f));
}

TEST_F(RingsTest, AJumperSeenAboveSlowsTheWorldAndWidensTheCameraOnce) {
  engine::GameObject& group = hangRings(*boosters.aiSpawner);
  runFrames(1);
  EXPECT_EQ(world.time.timeScale, 1.0f) << "nobody above yet";
  dropOnto(*ai, group, 10.0f, 0.0f);
  runFrames(1);
  EXPECT_EQ(world.time.timeScale, 0.3f);
  EXPECT_EQ(camera->zoom, 75.0f);
  EXPECT_TRUE(camera->isZooming);
  EXPECT_FALSE(camera->isFollowing);
  world.time.timeScale = 1.0f;
  runFrames(1);
  EXPECT_EQ(world.time.timeScale, 1.0f) << "at most once per group";
}

TEST_F(RingsTest, TheExitEndsTheGroupFourSecondsOfScaledTimeAfterItIsLeft) {
  engine::GameObject& group = hangRings(*boosters.aiSpawner);
  auto* exit = world.findByName("Ring Exit Detector")->getComponent<boosters::RingExitDetector>();
  world.time.timeScale = 0.3f;
  const double start = world.time.unscaledTime;
  exit->OnTriggerExit(*parts.ai->getComponent<engine::CapsuleCollider>());
  ASSERT_TRUE(runUntil([&] { return exit->isExited; }, 4.2f));
  EXPECT_GT(world.time.unscaledTime - start, 4.0 / 0.3 - 0.1) << "4 s of scaled time, longer in real time";
  EXPECT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(runUntilGone("Rings", 1.1f));
  (void)group;
}

}  // namespace
