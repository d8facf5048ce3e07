// What counts as the player's play in a jump, the play that presses the AI into the risks that can hand the
// player the match: a move completed or a funny object caught, never the rings a jumper passes by keeping
// still; each take-off starts the count again.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "fun/player_fun_controller.h"
#include "jumpers/move_catalogue.h"
#include "support/booster_fixture.h"

namespace {

class JumpPlaysTest : public booster_testing::BoosterTest {
 protected:
  JumpPlaysTest() {
    showJumpers();
    runFrames(2);
  }
};

TEST_F(JumpPlaysTest, CompletedMovesAndACatchArePlayAndEachTakeOffCountsAfresh) {
  player->jumpPlays = 3;
  player->ExecuteJump();
  EXPECT_EQ(player->jumpPlays, 0) << "a new jump";

  player->EndAnimation();
  EXPECT_EQ(player->jumpPlays, 1) << "a move completed";

  engine::GameObject& object = world.createObject("Funny Object");
  object.tag = "Zombie";
  auto& volume = object.addComponent<engine::SphereCollider>();
  volume.isTrigger = true;
  object.transform().localPosition = {0.0f, 200.0f, 0.0f};
  parts.playerFunController->OnTriggerEnter(volume);
  EXPECT_EQ(player->jumpPlays, 2) << "a funny object caught";

  player->ExecuteJump();
  EXPECT_EQ(player->jumpPlays, 0);
}

TEST_F(JumpPlaysTest, AMoveCompletedAfterAFailureIsNoPlay) {
  player->ExecuteJump();
  player->isFailed = true;
  player->EndAnimation();
  EXPECT_EQ(player->jumpPlays, 0);
}

TEST_F(JumpPlaysTest, RingsPassedOutOfAnyMoveScoreButAreNoPlay) {
  player->ExecuteJump();
  engine::GameObject& group = spawn(*boosters.playerSpawner, boosters::kRingMode, 20.0f);
  dropOnto(*player, group, 6.0f, 2.0f);
  player->anim->Play(jumpers::states::kLanding);
  ASSERT_TRUE(runUntilGone("Rings", 10.0f));
  EXPECT_EQ(player->playerHiddenScore, 100);
  EXPECT_EQ(player->jumpPlays, 0);
}

}  // namespace
