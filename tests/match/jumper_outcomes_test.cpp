// Whole matches through the game's own scene with the autoplayer's finger: careful play wins the first
// level, a certain planned crash of the AI hands a playing player the match on jump 3, 4 or 5 but not a
// player who only watches, who wins no match at all, and greedy play breaks the see-saw in some matches and
// sees the fail panel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "engine/null/memory_settings_store.h"
#include "engine/settings_store.h"
#include "match/jumper_match_harness.h"
#include "vocabulary/settings_keys.h"

namespace {

namespace fs = std::filesystem;

class JumperOutcomeTest : public testing::Test {
 protected:
  // A fresh install for every match: what one match writes (a raised level) must not start the next.
  match_testing::JumperMatchResult play(int level, const std::string& mode, std::uint32_t seed,
                                        const std::string& assets = SEESAW_SOURCE_ASSETS) {
    engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
    return match_testing::playJumperMatch(level, mode, seed, assets);
  }

  // As a player back on an early level with every lesson behind it: the lessons would hold an idle
  // player's match for ever.
  match_testing::JumperMatchResult playAfterTheLessons(int level, const std::string& mode, std::uint32_t seed,
                                                       const std::string& assets = SEESAW_SOURCE_ASSETS) {
    engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
    for (const keys::IntKey& lesson :
         {keys::TUTORIAL_1, keys::TUTORIAL_2, keys::TUTORIAL_3, keys::TUTORIAL_4, keys::TUTORIAL_5}) {
      keys::write(lesson, 1);
    }
    return match_testing::playJumperMatch(level, mode, seed, assets);
  }
};

TEST_F(JumperOutcomeTest, CarefulPlayWinsTheFirstLevel) {
  int won = 0;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    const auto result = play(1, "careful", seed);
    EXPECT_NE(result.outcome, "") << "seed " << seed << " never ended";
    EXPECT_FALSE(result.playerFailed) << "seed " << seed << ": careful play never lands in a move";
    if (result.outcome == "Won") ++won;
  }
  EXPECT_GE(won, 8);
}

// The first level's file with the AI's crash made certain.
class CertainCrashTest : public JumperOutcomeTest {
 protected:
  CertainCrashTest() {
    folder = fs::temp_directory_path() / ("seesaw_certain_crash_" + std::to_string(::getpid()));
    fs::create_directories(folder / "levels");
    for (const char* shared : {"animation", "sounds"}) {
      const fs::path source = fs::path(SEESAW_SOURCE_ASSETS) / shared;
      if (fs::exists(source)) fs::create_directory_symlink(source, folder / shared);
    }
    std::ifstream in(fs::path(SEESAW_SOURCE_ASSETS) / "levels" / "Level1.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string certain = std::regex_replace(text.str(), std::regex(R"("aiFailPossibility"\s*:\s*[0-9.]+)"),
                                                   R"("aiFailPossibility": 100)");
    EXPECT_NE(certain, text.str());
    std::ofstream(folder / "levels" / "Level1.json") << certain;
  }
  ~CertainCrashTest() override { fs::remove_all(folder); }

  fs::path folder;
};

TEST_F(CertainCrashTest, TheAICrashesOnJumpThreeFourOrFiveAndThePlayerWins) {
  // The crash's "twist" cuts short any move still running low in the fall, so no closing phase carries the
  // AI safely down: every match ends in its crash. In seeds 3 and 10 a running move would have covered it.
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    const auto result = play(1, "careful", seed, folder.string());
    EXPECT_EQ(result.outcome, "Won") << "seed " << seed;
    EXPECT_TRUE(result.aiFailed) << "seed " << seed;
    EXPECT_GE(result.aiCrashJump, 3) << "seed " << seed;
    EXPECT_LE(result.aiCrashJump, 5) << "seed " << seed;
    EXPECT_TRUE(result.winPanelShown) << "seed " << seed;
  }
}

TEST_F(CertainCrashTest, AnIdlePlayerNeverPressesTheAIIntoItsCrashAndLoses) {
  for (std::uint32_t seed = 1; seed <= 3; ++seed) {
    const auto result = playAfterTheLessons(1, "idle", seed, folder.string());
    EXPECT_EQ(result.outcome, "Lose") << "seed " << seed;
    EXPECT_FALSE(result.aiFailed) << "seed " << seed;
    EXPECT_GT(result.aiHiddenScore, 0) << "seed " << seed;
  }
}

// Levels and seeds on which the game once handed the idle player the match: by the AI's crash
// (levels 2, 5, 10), by the AI spoiling its flying saw (levels 5, 50), or by the rings that paid a player
// who keeps still more than the AI's band (level 5, seeds 1 and 6); and level 3, the rings lesson's level,
// whose band is the lowest above the rings' bonus.
TEST_F(JumperOutcomeTest, AnIdlePlayerWinsNoMatch) {
  struct Match {
    int level;
    std::uint32_t seed;
  };
  for (const Match& match : {Match{2, 4}, Match{3, 1}, Match{5, 1}, Match{5, 4}, Match{5, 5}, Match{5, 6}, Match{10, 4},
                             Match{10, 5}, Match{50, 4}}) {
    const auto result = playAfterTheLessons(match.level, "idle", match.seed);
    const std::string which = "level " + std::to_string(match.level) + ", seed " + std::to_string(match.seed);
    EXPECT_EQ(result.outcome, "Lose") << which << ": " << result.boosters;
    EXPECT_FALSE(result.aiFailed) << which;
  }
}

TEST_F(JumperOutcomeTest, GreedyPlayBreaksTheSeeSawInSomeMatches) {
  int failed = 0;
  int played = 0;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    const auto result = play(2, "greedy", seed);
    ++played;
    if (result.outcome == "Failed") {
      ++failed;
      EXPECT_TRUE(result.playerFailed);
      EXPECT_TRUE(result.failPanelShown) << "seed " << seed;
    }
  }
  EXPECT_GT(failed, 0);
  EXPECT_LT(failed, played) << "greedy play also gets through some matches";
}

}  // namespace
