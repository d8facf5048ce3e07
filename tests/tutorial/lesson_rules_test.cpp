// The lessons as a first-time player feels them, in the game's own scene: when each one stops the world, what
// a hold does while it stands still, what lets it go again, and which action marks a lesson done.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button_script.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "fun/player_fun_controller.h"
#include "jumpers/move_catalogue.h"
#include "tutorial_fixture.h"
#include "vocabulary/settings_keys.h"

namespace tutorial_testing {
namespace {

namespace states = jumpers::states;
using tutorial::TutorialController;

TEST_F(TutorialTest, TheFirstLessonStopsTheGameOnceOnTheWayUp) {
  startMatchAt(1);
  ASSERT_TRUE(runUntil([this] { return timeScale() == 0.0f; }, 30 * kSecond));
  EXPECT_GT(player().rb->velocity().y, 0.0f) << "stopped on the way down";
  EXPECT_GT(player().transform().position().y, TutorialController::kFirstLessonHeight);
  EXPECT_TRUE(shown("Tutorial 1"));
  EXPECT_TRUE(shown("Tap To Dance Text"));

  // Time let go by anything but the lesson (the player never held): the jumper rises on above the lesson's
  // height, comes down and is thrown up past it again, and the lesson never stops the world a second time.
  world.time.timeScale = 1.0f;
  int risesAboveTheLesson = 0;
  bool wasAbove = true;
  int stoppedFrames = 0;
  runUntil(
      [&] {
        const bool above = player().rb->velocity().y > 0.0f &&
                           player().transform().position().y > TutorialController::kFirstLessonHeight;
        if (above && !wasAbove) ++risesAboveTheLesson;
        wasAbove = above;
        if (timeScale() == 0.0f) ++stoppedFrames;
        return risesAboveTheLesson >= 1 && !above;
      },
      30 * kSecond);
  EXPECT_EQ(risesAboveTheLesson, 1) << "the jumper was never thrown up past the lesson again";
  EXPECT_EQ(stoppedFrames, 0);
  EXPECT_EQ(keys::read(keys::TUTORIAL_1), 0) << "nothing the lesson teaches was done";
}

TEST_F(TutorialTest, HoldingPlaysTheSampleMoveInTheStoppedWorldAndItsEndTeachesTheFirstLesson) {
  startMatchAt(1);
  ASSERT_TRUE(runUntil([this] { return timeScale() == 0.0f; }, 30 * kSecond));
  const float stoppedAt = player().transform().position().y;

  finger->held = true;
  runFrames(20);
  EXPECT_EQ(player().anim->currentStateName(), "Fly");
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_EQ(player().transform().position().y, stoppedAt) << "the world moved while the move played";
  EXPECT_EQ(keys::read(keys::TUTORIAL_1), 0);

  // Letting go freezes the move where it is; the world stays stopped.
  finger->held = false;
  runFrames(2);
  const float frozenAt = player().anim->normalizedTime();
  runFrames(30);
  EXPECT_EQ(player().anim->normalizedTime(), frozenAt);
  EXPECT_EQ(timeScale(), 0.0f);

  finger->held = true;
  ASSERT_TRUE(runUntil([] { return keys::read(keys::TUTORIAL_1) == 1; }, 10 * kSecond));
  EXPECT_EQ(timeScale(), 1.0f) << "the sample move's end lets the world go";
  EXPECT_EQ(keys::read(keys::TUTORIAL_2), 0);
}

TEST_F(TutorialTest, TheSecondLessonHoldsEveryFallingFrameOfThePlayersTurnBelowSevenUntilDone) {
  startMatchAt(1);
  passFirstLesson();
  ASSERT_TRUE(runUntil([this] { return timeScale() == 0.0f; }, 30 * kSecond));
  EXPECT_TRUE(player().playerTurn);
  EXPECT_LT(player().rb->velocity().y, 0.0f);
  const float stoppedAt = player().transform().position().y;
  EXPECT_LT(stoppedAt, TutorialController::kSecondLessonHeight);
  EXPECT_GT(stoppedAt, TutorialController::kSecondLessonHeight - 0.5f) << "not stopped on the first frame below";
  EXPECT_TRUE(shown("Stick To Landing Text"));
  EXPECT_FALSE(player().enabled()) << "the player's own input waits for the lesson";

  // Whatever lets the world go (here the end of a slow motion), the next falling frame stops it again.
  for (int disturbance = 0; disturbance < 3; ++disturbance) {
    world.time.timeScale = 1.0f;
    runFrames(1);
    EXPECT_EQ(timeScale(), 0.0f) << "after disturbance " << disturbance;
  }
  EXPECT_NEAR(player().transform().position().y, stoppedAt, 0.5f);

  // A hold that lets go before the move is over leaves the world stopped and the lesson open.
  finger->held = true;
  runFrames(10);
  finger->held = false;
  runFrames(60);
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_EQ(keys::read(keys::TUTORIAL_2), 0);

  finger->held = true;
  ASSERT_TRUE(runUntil([] { return keys::read(keys::TUTORIAL_2) == 1; }, 10 * kSecond));
  finger->held = false;
  EXPECT_EQ(timeScale(), 1.0f);
  runFrames(1);
  EXPECT_TRUE(player().enabled()) << "the lessons of level 1 hand the game over to the player";
  EXPECT_FALSE(tutorial().enabled());
}

// The game going away (a phone's call, another window) while a lesson's move is held: the pause stands until
// Resume, whatever the finger does under it, and the lesson is still there to be answered after it.
TEST_F(TutorialTest, ALessonHeldAsTheGameGoesAwayWaitsUnderThePause) {
  startMatchAt(1);
  passFirstLesson();
  ASSERT_TRUE(runUntil([this] { return timeScale() == 0.0f; }, 30 * kSecond));
  finger->held = true;
  runFrames(10);
  world.applicationPause(true);
  world.applicationPause(false);
  runFrames(1);
  ASSERT_TRUE(shown("Pause Menu Panel"));
  const float sampleAt = player().anim->normalizedTime();
  // Held on to the end of the sample move, then let go: under the pause neither plays the move on nor
  // answers the lesson.
  runFrames(120);
  finger->held = false;
  runFrames(30);
  EXPECT_EQ(timeScale(), 0.0f) << "the match ran on under the pause panel";
  EXPECT_EQ(player().anim->normalizedTime(), sampleAt) << "the sample move played on under the pause panel";
  EXPECT_EQ(keys::read(keys::TUTORIAL_2), 0);

  ASSERT_TRUE(engine::pressButton(world, "Resume Button"));
  EXPECT_EQ(timeScale(), 0.0f) << "the lesson's stopped world stays stopped after Resume";
  finger->held = true;
  ASSERT_TRUE(runUntil([] { return keys::read(keys::TUTORIAL_2) == 1; }, 10 * kSecond));
  EXPECT_EQ(timeScale(), 1.0f);
}

// Each booster lesson, from the moment it stopped the world, held in a move first and then in `state`.
struct BoosterRelease {
  int level;
  const char* booster;
  bool TutorialController::*detected;
  const char* hintWords;
  std::string_view state;
  float timeScaleAfter;
  keys::IntKey lessonKey;
};

std::string PrintToString(const BoosterRelease& c) { return "level" + std::to_string(c.level) + std::string(c.state); }

class BoosterLessonTest : public TutorialTest, public testing::WithParamInterface<BoosterRelease> {};

TEST_P(BoosterLessonTest, AHoldOnlyOutOfAnyMoveLetsTheWorldGoInSlowMotion) {
  const BoosterRelease& c = GetParam();
  startMatchAt(c.level);
  useAutoplayer();
  ASSERT_TRUE(runUntil([&] { return tutorial().*c.detected; }, 120 * kSecond)) << c.booster << " never came";
  useFinger();
  runFrames(1);
  ASSERT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(shown(c.hintWords));
  EXPECT_FALSE(player().enabled());

  // In the body of a move the hold plays it on while the world stands still.
  player().anim->Play(jumpers::moveByNumber(1)->stateName);
  finger->held = true;
  runFrames(5);
  EXPECT_EQ(timeScale(), 0.0f) << "released in the middle of a move";
  EXPECT_GT(player().anim->normalizedTime(), 0.0f);
  finger->held = false;
  runFrames(1);

  // Above 7 a falling jumper's Idle is put into Landing before the lesson looks at it: Idle is held at the top
  // of the flight, where the jumper is not falling yet.
  if (c.state == states::kIdle) player().rb->setVelocity({0.0f, 0.0f, 0.0f});
  player().anim->Play(c.state);
  finger->held = true;
  runFrames(1);
  finger->held = false;
  EXPECT_EQ(player().anim->currentStateName(), c.state) << "the hold was taken in another state";
  EXPECT_FLOAT_EQ(timeScale(), c.timeScaleAfter);
  EXPECT_FALSE(shown("Tutorial 2"));
  EXPECT_EQ(keys::read(c.lessonKey), 0) << "the lesson is the booster's to mark done";
  runFrames(10);
  EXPECT_FALSE(shown("Success Text")) << "praised before the booster was passed";
  EXPECT_FLOAT_EQ(timeScale(), c.timeScaleAfter) << "the lesson held the world again";

  // The booster marks the lesson done as the player gets through it: the praise comes then.
  keys::write(c.lessonKey, 1);
  runFrames(1);
  EXPECT_TRUE(shown("Success Text"));
  EXPECT_FALSE(tutorial().enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, BoosterLessonTest,
    testing::Values(BoosterRelease{3, "Rings", &TutorialController::isRingDetected, "Pass Through The Circle Text",
                                   states::kLanding, 0.3f, keys::TUTORIAL_4},
                    BoosterRelease{3, "Rings", &TutorialController::isRingDetected, "Pass Through The Circle Text",
                                   states::kIdle, 0.3f, keys::TUTORIAL_4},
                    BoosterRelease{4, "Fly Saw", &TutorialController::isFlySawDetected, "Land On Airboard Text",
                                   states::kLanding, 0.4f, keys::TUTORIAL_5},
                    BoosterRelease{4, "Fly Saw", &TutorialController::isFlySawDetected, "Land On Airboard Text",
                                   states::kIdle, 0.4f, keys::TUTORIAL_5}),
    [](const testing::TestParamInfo<BoosterRelease>& info) { return PrintToString(info.param); });

// The sample move's end (`Test`) marks the first undone lesson of level 1 and lets the world go; with both
// done it changes nothing.
TEST_F(TutorialTest, TheSampleMovesEndMarksTheFirstOpenLessonOfLevelOne) {
  struct Case {
    int first, second;
    int firstAfter, secondAfter;
    float timeScaleAfter;
  };
  startMatchAt(1);
  for (const Case& c : {Case{0, 0, 1, 0, 1.0f}, Case{1, 0, 1, 1, 1.0f}, Case{1, 1, 1, 1, 0.0f}}) {
    keys::write(keys::TUTORIAL_1, c.first);
    keys::write(keys::TUTORIAL_2, c.second);
    world.time.timeScale = 0.0f;
    player().Test();
    EXPECT_EQ(keys::read(keys::TUTORIAL_1), c.firstAfter) << "from " << c.first << c.second;
    EXPECT_EQ(keys::read(keys::TUTORIAL_2), c.secondAfter) << "from " << c.first << c.second;
    EXPECT_EQ(timeScale(), c.timeScaleAfter) << "from " << c.first << c.second;
  }
}

// The tap on the marker teaches the catch only where the lesson is: on level 2, not yet done, and while
// the world stands still for it.
TEST_F(TutorialTest, TheTapCatchesAndMarksTheLessonOnlyInItsStoppedWorld) {
  struct Case {
    int level;
    int doneBefore;
    float timeScale;
    bool teaches;
  };
  for (const Case& c :
       {Case{2, 0, 0.0f, true}, Case{2, 0, 1.0f, false}, Case{2, 1, 0.0f, false}, Case{3, 0, 0.0f, false}}) {
    keys::write(keys::TUTORIAL_3, 0);
    startMatchAt(c.level);
    keys::write(keys::TUTORIAL_3, c.doneBefore);
    world.time.timeScale = c.timeScale;
    auto* fun = player().gameObject().getComponent<fun::PlayerFunController>();
    fun->PlayFartAnimationForTutorial();
    const std::string at = "level " + std::to_string(c.level) + ", done " + std::to_string(c.doneBefore) +
                           ", time scale " + std::to_string(c.timeScale);
    EXPECT_EQ(keys::read(keys::TUTORIAL_3), c.teaches ? 1 : c.doneBefore) << at;
    EXPECT_EQ(fun->performedAct() == "Fart", c.teaches) << at;
  }
}

// A first-time player takes a while to read the hint: the world waits, the marker stays where the object
// was drawn when it stopped, and the tap on it is the catch.
TEST_F(TutorialTest, TheWorldWaitsForTheTapOnTheMarkerThatStaysOnTheObject) {
  startMatchAt(2);
  useAutoplayer();
  ASSERT_TRUE(runUntil([this] { return shown("Tutorial 3"); }, 120 * kSecond)) << "the catch lesson never came";
  useFinger();
  const auto* marker = world.findByName("Tutorial 3")->getComponent<engine::UiRect>();
  const engine::Vector2 placed = marker->screenRect().center();
  runFrames(3 * kSecond);
  EXPECT_EQ(timeScale(), 0.0f);
  ASSERT_TRUE(shown("Tap To Catch Text"));
  EXPECT_EQ(marker->screenRect().center(), placed);
  EXPECT_EQ(keys::read(keys::TUTORIAL_3), 0);

  finger->at = placed;
  finger->held = true;
  runFrames(1);
  finger->held = false;
  runFrames(1);
  EXPECT_EQ(keys::read(keys::TUTORIAL_3), 1);
  EXPECT_EQ(player().gameObject().getComponent<fun::PlayerFunController>()->performedAct(), "Fart");
  EXPECT_FALSE(shown("Tutorial 3"));
  EXPECT_GT(timeScale(), 0.0f);
}

// The keyboard cannot point at the marker: Space taps it.
TEST_F(TutorialTest, SpaceTapsTheCatchLessonsMarker) {
  startMatchAt(2);
  useAutoplayer();
  ASSERT_TRUE(runUntil([this] { return shown("Tutorial 3"); }, 120 * kSecond)) << "the catch lesson never came";
  useFinger();
  runFrames(kSecond);
  ASSERT_EQ(keys::read(keys::TUTORIAL_3), 0);
  finger->onSpace = true;
  finger->held = true;
  runFrames(1);
  finger->held = false;
  runFrames(1);
  EXPECT_EQ(keys::read(keys::TUTORIAL_3), 1);
  EXPECT_EQ(player().gameObject().getComponent<fun::PlayerFunController>()->performedAct(), "Fart");
  EXPECT_FALSE(shown("Tutorial 3"));
}

// With the funny-object lesson done, level 2's objects come and go with no marker and no stop.
TEST_F(TutorialTest, NoFunnyObjectHintOnceItsLessonIsDone) {
  struct Case {
    int doneBefore;
    bool hinted;
  };
  for (const Case& c : {Case{0, true}, Case{1, false}}) {
    keys::write(keys::TUTORIAL_3, 0);
    startMatchAt(2);
    keys::write(keys::TUTORIAL_3, c.doneBefore);
    useAutoplayer();
    bool objectsCame = false;
    bool markerShown = false;
    bool stopped = false;
    const bool objectsWent = runUntil(
        [&] {
          const bool objects = shown("Funny Objects");
          objectsCame = objectsCame || objects;
          markerShown = markerShown || shown("Tutorial 3");
          stopped = stopped || timeScale() == 0.0f;
          return objectsCame && !objects;
        },
        150 * kSecond);
    ASSERT_TRUE(objectsWent) << "the funny objects never came and went, done " << c.doneBefore;
    EXPECT_EQ(markerShown, c.hinted) << "done " << c.doneBefore;
    EXPECT_EQ(stopped, c.hinted) << "done " << c.doneBefore;
    EXPECT_EQ(keys::read(keys::TUTORIAL_3), 1) << "done " << c.doneBefore;
  }
}

}  // namespace
}  // namespace tutorial_testing
