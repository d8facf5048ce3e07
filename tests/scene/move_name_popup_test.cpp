// A move's name shows over its jumper from the moment the move starts, for a second of real time, however
// slow the world runs; the poses that are not moves show nothing.
#include "scene/jumpers/move_name_popup.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "scene/jumpers/acrobat_character.h"
#include "support/test_world.h"

namespace {

// Builds a small scene in which an Animator plays poses and a MoveNamePopup watches it, then reads
// the popup through the enabled flag of its Text. The references and the duration are set before
// the first frames run, so each test begins with a wired popup. Both tests count frames of 1/60 s
// against the popup's one second.
class MoveNamePopupTest : public testing_support::WorldTest {
 protected:
  MoveNamePopupTest() {
    engine::installAnimation(world);
    // Static, so the controller is loaded once and shared by each test's fixture.
    static const auto character = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
    EXPECT_TRUE(character.value) << character.error;
    jumper = &world.createObject("Player").addComponent<engine::Animator>(character.value);
    engine::GameObject& card = world.createObject("Player Move Name");
    card.addComponent<engine::Image>();
    words = &world.createObject("Words", &card).addComponent<engine::Text>();
    popup = &card.addComponent<scene::MoveNamePopup>();
    popup->jumper = *jumper;
    popup->words = *words;
    popup->seconds = 1.0f;
    runFrames(2);
  }

  bool showing() const { return words->enabled(); }

  engine::Animator* jumper = nullptr;
  engine::Text* words = nullptr;
  scene::MoveNamePopup* popup = nullptr;
};

TEST_F(MoveNamePopupTest, AMoveIsNamedAsItStartsForASecondOfRealTime) {
  EXPECT_FALSE(showing()) << "standing in Idle names nothing";
  world.time.timeScale = 0.3f;  // the slowed approach to a booster
  jumper->Play("Pike");
  runFrames(1);
  ASSERT_TRUE(showing());
  EXPECT_EQ(words->text, "Pike");
  // With the frame above this makes 51 frames, 0.85 s of real time, so the name must still be up.
  runFrames(50);
  EXPECT_TRUE(showing());
  // Now 66 frames, 1.1 s real but only 0.33 s of game time at scale 0.3, so a popup counting game
  // time would fail here.
  runFrames(15);
  EXPECT_FALSE(showing()) << "still up after a second of real time";
}

TEST_F(MoveNamePopupTest, TheNextMoveTakesThePlaceOfTheLastAndPosesThatAreNoMovesNameNothing) {
  jumper->Play("Pike");
  runFrames(30);
  jumper->Play("Fly");
  runFrames(1);
  EXPECT_EQ(words->text, "Fly");
  // Fly has had 62 frames by now, just over its own second.
  runFrames(61);
  EXPECT_FALSE(showing());
  for (const char* pose : {"Landing", "Idle", "Catch", "Zombie"}) {
    jumper->Play(pose);
    runFrames(1);
    EXPECT_FALSE(showing()) << pose;
  }
}

}  // namespace
