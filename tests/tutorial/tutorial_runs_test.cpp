// Whole lessons played headless on a fresh store: level 1 by a finger that holds when the world stops, levels
// 2 to 4 by the autoplayer; and a store that has had every lesson sees none of them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "game_flow/settings_keys.h"
#include "tutorial_fixture.h"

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

class LevelLessonTest : public TutorialTest, public testing::WithParamInterface<LevelLesson> {};

TEST_P(LevelLessonTest, TheAutoplayerCompletesTheLevelsLesson) {
  const LevelLesson& c = GetParam();
  startMatchAt(c.level);
  for (size_t i = 0; i < kLessonKeys.size(); ++i) {
    EXPECT_EQ(keys::read(kLessonKeys[i]), c.keysAtLoad[i]) << kLessonKeys[i].name;
  }
  useAutoplayer();
  bool hintedWhileOpen = false;
  const bool done = runUntil(
      [&] {
        hintedWhileOpen = hintedWhileOpen || (shown(c.hintWords) && keys::read(c.lessonKey) == 0);
        return keys::read(c.lessonKey) == 1;
      },
      150 * kSecond);
  ASSERT_TRUE(done) << c.lessonKey.name << " was never marked done";
  EXPECT_TRUE(hintedWhileOpen);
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

INSTANTIATE_TEST_SUITE_P(Levels, AllLessonsDoneTest, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace tutorial_testing
