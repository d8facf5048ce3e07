// Whole lessons played headless on a fresh store: level 1 by a finger that holds when the world stops, levels
// 2 to 4 by the autoplayer; and a store that has had every lesson sees none of them.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <string>

#include "engine/ui/button_script.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "jumpers/move_catalogue.h"
#include "scene/jumpers/jumper_values.h"
#include "tutorial_fixture.h"
#include "vocabulary/settings_keys.h"

namespace tutorial_testing {
namespace {

const std::array<keys::IntKey, 5> kLessonKeys{keys::TUTORIAL_1, keys::TUTORIAL_2, keys::TUTORIAL_3, keys::TUTORIAL_4,
                                              keys::TUTORIAL_5};

TEST_F(TutorialTest, AFreshStoreAtLevelOnePlaysBothLessonsAndHandsTheGameOver) {
  startMatchAt(1);
  EXPECT_FALSE(player().enabled()) << "the player's own input waits for the lessons";
  passFirstLesson();
  ASSERT_TRUE(runUntil([this] { return timeScale() == 0.0f; }, 30 * kSecond)) << "the second lesson never came";
  ASSERT_TRUE(holdUntilTimeRuns(10 * kSecond)) << "holding through the fall never finished the lesson";
  EXPECT_EQ(keys::read(keys::TUTORIAL_2), 1);
  runFrames(1);
  EXPECT_TRUE(player().enabled());
  EXPECT_FALSE(tutorial().enabled());

  // From here the match is the player's: the autoplayer's holds play its own moves, scored, and nothing
  // stops the world.
  useAutoplayer();
  const int scoreBefore = player().playerHiddenScore;
  bool stopped = false;
  runUntil(
      [&] {
        stopped = stopped || timeScale() == 0.0f;
        return player().playerHiddenScore > scoreBefore;
      },
      30 * kSecond);
  EXPECT_GT(player().playerHiddenScore, scoreBefore);
  EXPECT_FALSE(stopped);
  EXPECT_FALSE(player().isFailed);
}

TEST_F(TutorialTest, LettingGoOnGreenLetsEachLessonOfLevelOneFinishItsMove) {
  // The rule the menu states, as a match judges it: a move let go once it has scored (its bar green)
  // finishes on its own; the lessons teach that, not "hold until you land".
  startMatchAt(1);
  for (const auto& [key, bar] : {std::pair{keys::TUTORIAL_1, "Tutorial 1 Card Fill Bar"},
                                 std::pair{keys::TUTORIAL_2, "Tutorial 2 Card Fill Bar"}}) {
    ASSERT_TRUE(runUntil([this] { return timeScale() == 0.0f; }, 30 * kSecond)) << key.name << " never came";
    finger->held = true;
    ASSERT_TRUE(runUntil([this] { return player().finishing(); }, 10 * kSecond)) << key.name;
    runFrames(1);
    const engine::GameObject* fill = world.findByName(bar);
    ASSERT_NE(fill, nullptr) << bar;
    EXPECT_EQ(fill->getComponent<engine::Image>()->color, scene::jumper_values::kMoveBarSafe) << bar;
    finger->held = false;
    EXPECT_TRUE(runUntil([lesson = key] { return keys::read(lesson) == 1; }, 2 * kSecond))
        << "let go on green, the move of " << key.name << " never finished";
  }
}

TEST_F(TutorialTest, PauseAndResumeInALessonLeaveItsWorldStoppedAndTheLessonToAnswer) {
  startMatchAt(1);
  ASSERT_TRUE(runUntil([this] { return timeScale() == 0.0f; }, 30 * kSecond)) << "the first lesson never came";
  ASSERT_TRUE(engine::pressButton(world, "Pause Button"));
  runFrames(10);
  ASSERT_TRUE(engine::pressButton(world, "Resume Button"));
  runFrames(kSecond);
  EXPECT_EQ(timeScale(), 0.0f) << "the world ran on under the lesson's hint";
  EXPECT_TRUE(shown("Tap To Dance Text"));
  finger->held = true;
  EXPECT_TRUE(runUntil([] { return keys::read(keys::TUTORIAL_1) == 1; }, 10 * kSecond));
  finger->held = false;
}

TEST_F(TutorialTest, AFingerStillDownWhenTheLessonsHandOverStartsNoMoveUntilItLifts) {
  startMatchAt(1);
  passFirstLesson();
  ASSERT_TRUE(runUntil([this] { return timeScale() == 0.0f; }, 30 * kSecond)) << "the second lesson never came";
  finger->held = true;
  ASSERT_TRUE(runUntil([] { return keys::read(keys::TUTORIAL_2) == 1; }, 10 * kSecond));
  // Still down, low on the way to the see-saw: taken as a new move it would land in it.
  bool moved = false;
  runUntil(
      [&] {
        moved = moved || !jumpers::isNonMoveState(player().anim->currentStateName());
        return player().isGrounded;
      },
      3 * kSecond);
  EXPECT_FALSE(moved) << "the lesson's finger started a move";
  EXPECT_FALSE(player().isFailed);
}

// The keyboard's finger, Space held, is taught and plays as a finger on the screen does.
TEST_F(TutorialTest, SpaceHeldPlaysLevelOnesLessonsAsAFingerDoes) {
  finger->onSpace = true;
  startMatchAt(1);
  passFirstLesson();
  ASSERT_TRUE(runUntil([this] { return timeScale() == 0.0f; }, 30 * kSecond)) << "the second lesson never came";
  ASSERT_TRUE(holdUntilTimeRuns(10 * kSecond)) << "holding Space through the fall never finished the lesson";
  EXPECT_EQ(keys::read(keys::TUTORIAL_2), 1);
}

// Each later level's lesson: the earlier ones are marked done as the level loads, the hint comes up while
// the lesson is still open, and the autoplayer's answer to it is what marks it done.
struct LevelLesson {
  int level;
  std::array<int, 5> keysAtLoad;
  keys::IntKey lessonKey;
  const char* hintWords;
};

void PrintTo(const LevelLesson& c, std::ostream* out) { *out << "level " << c.level; }

class LevelLessonTest : public TutorialTest, public testing::WithParamInterface<LevelLesson> {};

TEST_P(LevelLessonTest, TheAutoplayerCompletesTheLevelsLesson) {
  const LevelLesson& c = GetParam();
  startMatchAt(c.level);
  for (size_t i = 0; i < kLessonKeys.size(); ++i) {
    EXPECT_EQ(keys::read(kLessonKeys[i]), c.keysAtLoad[i]) << kLessonKeys[i].name;
  }
  useAutoplayer();
  bool hintedWhileOpen = false;
  bool praisedWhileOpen = false;
  const bool done = runUntil(
      [&] {
        hintedWhileOpen = hintedWhileOpen || (shown(c.hintWords) && keys::read(c.lessonKey) == 0);
        praisedWhileOpen = praisedWhileOpen || (shown("Success Text") && keys::read(c.lessonKey) == 0);
        return keys::read(c.lessonKey) == 1;
      },
      150 * kSecond);
  ASSERT_TRUE(done) << c.lessonKey.name << " was never marked done";
  EXPECT_TRUE(hintedWhileOpen);
  EXPECT_FALSE(praisedWhileOpen) << "\"Well done!\" came before the lesson's booster was passed";
  EXPECT_TRUE(runUntil([&] { return shown("Success Text"); }, kSecond)) << "no praise once it was";
  EXPECT_FALSE(player().isFailed);
  runFrames(kSecond);
  EXPECT_TRUE(player().enabled()) << "the lesson gave the player its input back";
  EXPECT_GT(timeScale(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelLessonTest,
    testing::Values(LevelLesson{2, {1, 1, 0, 0, 0}, keys::TUTORIAL_3, "Tap To Catch Text"},
                    LevelLesson{3, {0, 0, 1, 0, 0}, keys::TUTORIAL_4, "Pass Through The Circle Text"},
                    LevelLesson{4, {0, 0, 0, 1, 0}, keys::TUTORIAL_5, "Land On Airboard Text"}),
    [](const testing::TestParamInfo<LevelLesson>& info) { return "Level" + std::to_string(info.param.level); });

class AllLessonsDoneTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(AllLessonsDoneTest, AStoreThatHasHadEveryLessonSeesNoHint) {
  const int level = GetParam();
  for (const auto& key : kLessonKeys) keys::write(key, 1);
  startMatchAt(level);
  EXPECT_TRUE(player().enabled());
  useAutoplayer();
  bool hinted = false;
  bool stopped = false;
  bool boosterCame = false;
  // Until the level's booster has come and gone, or the match is over.
  runUntil(
      [&] {
        hinted = hinted || anyHintShown();
        stopped = stopped || timeScale() == 0.0f;
        const bool booster = shown("Funny Objects") || shown("Rings") || shown("Fly Saw");
        const bool passed = boosterCame && !booster;
        boosterCame = boosterCame || booster;
        return passed || game_flow::GameManager::instance->isGameEnd;
      },
      150 * kSecond);
  EXPECT_FALSE(hinted) << "level " << level;
  EXPECT_FALSE(stopped) << "level " << level;
  if (level > 1) {
    EXPECT_TRUE(boosterCame) << "level " << level << ": the lesson's moment never came";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, AllLessonsDoneTest, testing::Values(1, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace tutorial_testing
