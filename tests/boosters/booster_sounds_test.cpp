// What the boosters are heard doing, through the game's own sound table: a ring group fallen through whole
// rings out once with its bonus, a touched ring shatters once, and the fly saw whirrs from the moment a
// jumper is seen above it until the contact.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "boosters/fly_saw_controller.h"
#include "boosters/rings_parent_controller.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "jumpers/move_catalogue.h"
#include "scene/match/match_values.h"
#include "support/booster_fixture.h"
#include "support/table_sounds.h"
#include "vocabulary/sound_names.h"

namespace {

namespace names = presentation::sound_names;
using Heard = std::set<std::string>;

// Each test hangs a booster, then either drops a jumper onto it and lets frames run, or calls the
// booster's trigger handler directly. Sounds are read back from one recorder by name, as a count,
// as still playing, or as heard since a mark.
class BoosterSoundsTest : public booster_testing::BoosterTest {
 protected:
  BoosterSoundsTest() {
    showJumpers();
    runFrames(2);
    ai->force = scene::match_values::kForce;
    // With chance switched off, the AI spoils a booster only where a test starts the failing move
    // itself.
    parts.aiBehaviourController->isBoosterFail = false;
  }

  engine::GameObject& hang(boosters::BoosterSpawner& spawner, int mode) { return spawn(spawner, mode, 20.0f); }

  // Built before the constructor body runs, so the recorder is in place for the first frames, and
  // destroyed before the base class that owns the world it refers to.
  testing_support::TableSounds sounds{world};
};

TEST_F(BoosterSoundsTest, AFallThroughTheRingsIsHeardOnceWithTheBonus) {
  engine::GameObject& group = hang(*boosters.playerSpawner, boosters::kRingMode);
  // Marked once the group hangs and before the drop, so the later check covers the whole fall.
  const auto before = sounds.mark();
  dropOnto(*player, group, 6.0f, 2.0f);
  player->anim->Play(jumpers::states::kLanding);
  ASSERT_TRUE(runUntilGone("Rings", 10.0f));
  ASSERT_EQ(player->playerHiddenScore, 100) << "the bonus was given";
  EXPECT_EQ(sounds.plays(names::kRingPass), 1) << "three counted passes, one ring-out";
  EXPECT_EQ(sounds.heardSince(before).count(names::kRingBreak), 0u);
}

TEST_F(BoosterSoundsTest, TheFirstTwoCountedPassesAreSilentAndTheThirdRingsOut) {
  engine::GameObject& group = hang(*boosters.playerSpawner, boosters::kRingMode);
  auto* rings = group.getComponent<boosters::RingsParentController>();
  const auto& body = *parts.player->getComponent<engine::CapsuleCollider>();
  for (int pass = 1; pass <= 2; ++pass) {
    // Calling the handler directly leaves physics out, so each call is exactly one entry and the
    // count is known at every step.
    rings->OnTriggerEnter(body);
    EXPECT_EQ(sounds.plays(names::kRingPass), 0) << "pass " << pass;
  }
  rings->OnTriggerEnter(body);
  EXPECT_EQ(sounds.plays(names::kRingPass), 1);
  // No frame has run since the third pass, so the ended group can still be entered.
  rings->OnTriggerEnter(body);
  EXPECT_EQ(sounds.plays(names::kRingPass), 1) << "an ended group is not heard again";
}

TEST_F(BoosterSoundsTest, ARingTouchedInAMoveShattersOnceAndTheGroupIsNotHeardPassed) {
  engine::GameObject& group = hang(*boosters.aiSpawner, boosters::kRingMode);
  dropOnto(*ai, group, 5.0f, 2.0f);
  ai->StartFailAcrobat();
  const auto before = sounds.mark();
  ASSERT_TRUE(runUntilGone("Rings", 10.0f));
  // The move may earn points of its own, so the score is held under 100 and not to zero.
  ASSERT_LT(ai->aiHiddenScore, 100) << "no bonus";
  EXPECT_EQ(sounds.plays(names::kRingBreak), 1) << "a ring breaks once, whatever else touches its rim";
  EXPECT_EQ(sounds.heardSince(before).count(names::kRingPass), 0u);
}

TEST_F(BoosterSoundsTest, TheFlySawWhirrsFromTheApproachUntilTheContact) {
  engine::GameObject& saw = hang(*boosters.playerSpawner, boosters::kFlySawMode);
  runFrames(2);
  EXPECT_EQ(sounds.plays(names::kSawWhirr), 0) << "nobody above yet";
  dropOnto(*player, saw, 6.0f, 2.0f);
  player->anim->Play(jumpers::states::kLanding);
  runFrames(1);
  ASSERT_EQ(world.time.timeScale, 0.3f) << "the approach was seen";
  EXPECT_TRUE(sounds.playing(names::kSawWhirr));
  EXPECT_EQ(sounds.plays(names::kSawWhirr), 1);

  // The saw can go while the loop runs, so the handle is tested before each use.
  const engine::Handle<engine::Animation> board = saw.getComponent<engine::Animation>();
  ASSERT_TRUE(runUntil(
      [&] {
        // The contact has to be looked for first: in that frame the whirr is already over, and the
        // check below would fail.
        if (board && board->isPlaying(boosters::FlySawController::kBounceClip)) return true;
        EXPECT_TRUE(sounds.playing(names::kSawWhirr)) << "the whirr lasts the whole approach";
        return false;
      },
      5.0f));
  EXPECT_FALSE(sounds.playing(names::kSawWhirr)) << "the contact ends it";
  EXPECT_EQ(sounds.plays(names::kSawWhirr), 1) << "one approach, one whirr";
  EXPECT_EQ(sounds.plays(names::kSawHit), 0) << "a landing on the board is no hit";
}

TEST_F(BoosterSoundsTest, ASawThatGoesBeforeAnyContactTakesItsWhirrWithIt) {
  engine::GameObject& saw = hang(*boosters.aiSpawner, boosters::kFlySawMode);
  // Ten units up and at rest is inside the 15 unit reach but far from contact after one frame.
  dropOnto(*ai, saw, 10.0f, 0.0f);
  runFrames(1);
  ASSERT_TRUE(sounds.playing(names::kSawWhirr));
  world.destroy(saw);
  runFrames(1);
  EXPECT_FALSE(sounds.playing(names::kSawWhirr));
}

}  // namespace
