// Boosters in whole matches through the game's own scene: careful play falls through its rings and lands on
// its fly saw, and the AI spoils or passes its own booster exactly as its dice said.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <memory>
#include <string>

#include "engine/null/memory_settings_store.h"
#include "engine/settings_store.h"
#include "match/jumper_match_harness.h"

namespace {

// Level 5 gives the player rings and the AI the fly saw; level 9 the other way round.
constexpr int kPlayerRingLevel = 5;
constexpr int kPlayerSawLevel = 9;

match_testing::JumperMatchResult play(int level, std::uint32_t seed) {
  engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
  return match_testing::playJumperMatch(level, "careful", seed, SEESAW_SOURCE_ASSETS);
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct BoosterLevel {
  int level;
  const char* playerPasses;  // what careful play makes of the player's booster
  const char* aiPasses;      // the AI's booster when its dice say pass, and when they say spoil
  const char* aiSpoils;
};

void PrintTo(const BoosterLevel& c, std::ostream* out) { *out << "level " << c.level; }

class BoosterOutcomeTest : public testing::TestWithParam<BoosterLevel> {};

TEST_P(BoosterOutcomeTest, CarefulPassesItsBoosterAndTheAIDoesWhatItsDiceSay) {
  const BoosterLevel c = GetParam();
  int aiReached = 0;
  int aiSpoiled = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    const auto result = play(c.level, seed);
    ASSERT_NE(result.outcome, "") << "seed " << seed << " never ended";
    // A match that the AI's planned crash ends early may end before the fifth jump brings the boosters.
    if (!result.aiFailed) {
      EXPECT_TRUE(contains(result.boosters, c.playerPasses)) << "seed " << seed << ": " << result.boosters;
    }
    if (contains(result.boosters, "not reached")) {
      EXPECT_TRUE(result.aiFailed || result.playerFailed) << "seed " << seed << ": " << result.boosters;
      continue;
    }
    ++aiReached;
    if (result.aiBoosterFail) ++aiSpoiled;
    EXPECT_TRUE(contains(result.boosters, result.aiBoosterFail ? c.aiSpoils : c.aiPasses))
        << "seed " << seed << (result.aiBoosterFail ? " (dice: spoil)" : " (dice: pass)") << ": " << result.boosters;
  }
  // The AI's planned crash (about one match in three at these levels) ends some matches before its fifth jump.
  EXPECT_GE(aiReached, 8) << "many matches last long enough for the boosters";
  EXPECT_GT(aiSpoiled, 0) << "the dice spoil some boosters at this level";
  EXPECT_LT(aiSpoiled, aiReached) << "and pass others";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BoosterOutcomeTest,
    testing::Values(BoosterLevel{kPlayerRingLevel, "player rings passed", "AI fly saw landed", "AI fly saw broken"},
                    BoosterLevel{kPlayerSawLevel, "player fly saw landed", "AI rings passed", "AI rings broken"}),
    [](const testing::TestParamInfo<BoosterLevel>& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace

// Level 12 gives the player funny objects, level 10 the AI.
constexpr int kPlayerFunLevel = 12;
constexpr int kAIFunLevel = 10;

TEST(FunOutcomeTest, CarefulCatchesItsFunnyObjectAndTheMatchGoesOnToItsResult) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    const auto result = play(kPlayerFunLevel, seed);
    ASSERT_NE(result.outcome, "") << "seed " << seed << " never ended";
    if (contains(result.boosters, "player funny objects not reached")) {
      EXPECT_TRUE(result.aiFailed) << "seed " << seed << ": only the AI's early crash ends a match before them";
      continue;
    }
    EXPECT_TRUE(contains(result.boosters, "player funny objects caught "))
        << "seed " << seed << ": " << result.boosters;
    EXPECT_FALSE(result.playerFailed) << "seed " << seed << ": the act is over before the landing";
    EXPECT_GE(result.playerHiddenScore, 100) << "seed " << seed;
    // The approach is slowed and the jumper held from the moment the group is near until the act ends.
    EXPECT_LT(result.longestSlowSeconds, 6.0) << "seed " << seed;
    EXPECT_LT(result.longestPlayerOffSeconds, 6.0) << "seed " << seed;
  }
}

TEST(FunOutcomeTest, TheAICatchesItsFunnyObjectWhenItsDiceSaySo) {
  int caught = 0;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    const auto result = play(kAIFunLevel, seed);
    ASSERT_NE(result.outcome, "") << "seed " << seed << " never ended";
    if (contains(result.boosters, "AI funny objects not reached")) continue;
    // On the jump of its planned crash the AI stops no move for anything, so from the fifth jump on, where
    // the funny objects hang, its moves may touch one by chance whatever its dice said (seed 5).
    if (result.aiFailed && result.aiCrashJump >= 5 && result.aiBoosterFail) continue;
    const bool didCatch = contains(result.boosters, "AI funny objects caught ");
    EXPECT_EQ(didCatch, !result.aiBoosterFail) << "seed " << seed << ": " << result.boosters;
    caught += didCatch ? 1 : 0;
  }
  EXPECT_GT(caught, 0);
}

// What decides a match is what the cards showed: every point of the deciding scores, the moves', the
// rings' and the caught acts', arrives on the score cards, for both sides.
struct ScoreTruthCase {
  int level;
  const char* mode;
  const char* booster;  // the booster outcome each case is there for; "" for any
};

void PrintTo(const ScoreTruthCase& c, std::ostream* out) { *out << "level " << c.level << ", " << c.mode; }

class ScoreTruthTest : public testing::TestWithParam<ScoreTruthCase> {};

TEST_P(ScoreTruthTest, TheCardsEndOnTheScoresThatDecided) {
  const ScoreTruthCase c = GetParam();
  bool boosterSeen = false;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
    const auto result = match_testing::playJumperMatch(c.level, c.mode, seed, SEESAW_SOURCE_ASSETS);
    ASSERT_NE(result.outcome, "") << "seed " << seed << " never ended";
    EXPECT_EQ(result.playerShownScore, result.playerHiddenScore) << "seed " << seed << ": " << result.boosters;
    EXPECT_EQ(result.aiShownScore, result.aiHiddenScore) << "seed " << seed << ": " << result.boosters;
    boosterSeen = boosterSeen || contains(result.boosters, c.booster);
  }
  EXPECT_TRUE(boosterSeen) << "no match of the level met " << c.booster;
}

INSTANTIATE_TEST_SUITE_P(
    Boosters, ScoreTruthTest,
    testing::Values(ScoreTruthCase{kPlayerFunLevel, "careful", "player funny objects caught"},
                    ScoreTruthCase{kAIFunLevel, "careful", "AI funny objects caught"},
                    ScoreTruthCase{kPlayerRingLevel, "careful", "player rings passed"},
                    ScoreTruthCase{kPlayerSawLevel, "careful", "AI rings passed"},
                    ScoreTruthCase{kPlayerSawLevel, "greedy", "AI rings broken"}),
    [](const testing::TestParamInfo<ScoreTruthCase>& info) {
      return "Level" + std::to_string(info.param.level) + "_" + info.param.mode;
    });
