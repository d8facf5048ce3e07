// The levels a player can reach: every shipped file and the levels the game makes past them are well formed
// and keep the design rules (tutorial boosters, unlocked acts only, the difficulty curve, the announced
// opponents), and the generator remakes the generated files exactly.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "boosters/rings_parent_controller.h"
#include "levels/level_file_reading.h"
#include "levels/level_rules.h"
#include "levels/level_sequence.h"
#include "levels/name_generator.h"
#include "support/scratch_folder.h"

namespace {

using Json = nlohmann::ordered_json;

// Blocks of six start at level 5, so level 1000 closes one (995 to 1000) and the twelve levels
// past it are exactly 1001 to 1006 and 1007 to 1012.
constexpr int kLastShippedLevel = 1000;
// Past the files the game makes each level as it is reached; two blocks of six of them are held to the rules.
constexpr int kLastLevel = kLastShippedLevel + 12;
// Levels 1 to 40 are held to the rules like the others, but the generator is not expected to write
// them.
constexpr int kFirstGeneratedLevel = 41;
// The win panel announces a fixed opponent for each level up to here, a random one above.
constexpr int kLastAnnouncedLevel = 200;

std::filesystem::path shippedFolder() { return std::filesystem::path(SEESAW_SOURCE_ASSETS) / "levels"; }

std::string levelFileName(int level) { return "Level" + std::to_string(level) + ".json"; }

// Read in binary so that line ends reach the comparisons unchanged. A file that cannot be opened
// gives nullopt, which differs from an empty file's empty string.
std::optional<std::string> readText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The game trims a level's opponent name when it reads the file.
std::string trimmed(const std::string& text) {
  // Text of nothing but white space gives an empty string. For "  Bob " the first kept index is 2
  // and the last is 4, so three characters are taken.
  const auto first = text.find_first_not_of(" \t\n\r\f\v");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\n\r\f\v") - first + 1);
}

// WholeNumber refuses a value written as 5.0, while Number takes 5 and 5.5 alike.
enum class Kind { Text, WholeNumber, Number };

struct Member {
  const char* name;
  Kind kind;
};

// The members the game's level loader reads, in the order every file lists them.
constexpr std::array<Member, 19> kMembers{{
    {"aiName", Kind::Text},
    {"playerRing", Kind::WholeNumber},
    {"playerFlySaw", Kind::WholeNumber},
    {"playerFun", Kind::WholeNumber},
    {"playerFirstFunType", Kind::WholeNumber},
    {"playerSecondFunType", Kind::WholeNumber},
    {"playerThirdFunType", Kind::WholeNumber},
    {"aiRing", Kind::WholeNumber},
    {"aiFlySaw", Kind::WholeNumber},
    {"aiFun", Kind::WholeNumber},
    {"aiFirstFunType", Kind::WholeNumber},
    {"aiSecondFunType", Kind::WholeNumber},
    {"aiThirdFunType", Kind::WholeNumber},
    {"aiRingSuccessPossibility", Kind::Number},
    {"aiFlySawSuccessPossibility", Kind::Number},
    {"aiFunPossibility", Kind::Number},
    {"aiFailPossibility", Kind::Number},
    {"aiMinScore", Kind::WholeNumber},
    {"aiMaxScore", Kind::WholeNumber},
}};

constexpr std::array<const char*, 4> kPercentages{"aiRingSuccessPossibility", "aiFlySawSuccessPossibility",
                                                  "aiFunPossibility", "aiFailPossibility"};

enum class Booster { None, Ring, FlySaw, Fun };

// A side's members are its prefix followed by the same names on both sides ("playerRing", "aiRing").
struct Side {
  // Used in failure messages only; the prefix is what builds member names.
  const char* name;
  const char* prefix;
};
constexpr Side kPlayer{"player", "player"};
constexpr Side kAi{"AI", "ai"};
constexpr std::array<Side, 2> kSides{kPlayer, kAi};

constexpr std::array<const char*, 3> kBoosterFlags{"Ring", "FlySaw", "Fun"};
constexpr std::array<const char*, 3> kFunTypeMembers{"FirstFunType", "SecondFunType", "ThirdFunType"};

std::string memberOf(const Side& side, const char* name) { return std::string(side.prefix) + name; }

// Members are read with at(), so a file that lacks one fails the test instead of reading garbage.
int whole(const Json& level, const std::string& member) { return level.at(member).get<int>(); }
// Also reads a percentage that is written as a whole number.
double number(const Json& level, const std::string& member) { return level.at(member).get<double>(); }

// The booster a side meets; the files set at most one flag per side (checked on its own).
Booster boosterOf(const Json& level, const Side& side) {
  // The order would matter only if a side set several flags, when Fun would win. A flag counts
  // only when it is exactly 1.
  if (whole(level, memberOf(side, "Fun")) == 1) return Booster::Fun;
  if (whole(level, memberOf(side, "FlySaw")) == 1) return Booster::FlySaw;
  if (whole(level, memberOf(side, "Ring")) == 1) return Booster::Ring;
  return Booster::None;
}

struct FunAct {
  // Must equal the entry's place in kFunActs plus one, since the acts are looked up as
  // kFunActs[funType - 1].
  int funType;
  const char* tag;
  int unlockLevel;
};

// Fun type numbers follow the fun catalogue; each act is available from its unlock level on.
constexpr std::array<FunAct, 14> kFunActs{{
    {1, "Zombie", 6},
    {2, "Spiderman", 18},
    {3, "Skeleton", 12},
    {4, "Velmo", 21},
    {5, "Superman", 10},
    {6, "Balloon", 8},
    {7, "Wing", 14},
    {8, "Zorvel kast", 23},
    {9, "Robat Dance", 16},
    {10, "Fart", 2},
    {11, "Split", 19},
    {12, "Penguin", 17},
    {13, "Pee", 24},
    {14, "Booty Show", 22},
}};

// The unlock level itself counts: one act at level 2, two from level 6, three from level 8 and all
// fourteen from level 24.
int unlockedActCount(int level) {
  int count = 0;
  for (const FunAct& act : kFunActs) count += act.unlockLevel <= level ? 1 : 0;
  return count;
}

// Holds the text and the parsed form of every level, loaded once and shared by the tests below,
// which reach them through const accessors and so cannot disturb one another. The text serves the
// checks on layout, the parsed form all the others.
class PlayableLevels : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One entry more than there are levels, so a level number is its own index; entry 0 is never
    // filled.
    texts_.assign(kLastLevel + 1, std::nullopt);
    levels_.assign(kLastLevel + 1, Json());
    for (int n = 1; n <= kLastLevel; ++n) {
      // Up to level 1000 the text comes from the shipped file. Past it the level is generated and
      // written out as text, then parsed like a file, so one set of rules fits both.
      texts_[n] = n <= kLastShippedLevel ? readText(shippedFolder() / levelFileName(n))
                                         : levels::levelFileText(levels::generatedLevel(n));
      // With exceptions off, broken JSON becomes a discarded value instead of ending the setup,
      // and a missing file leaves a null one. Neither is an object, so the tests can report the
      // level by name.
      if (texts_[n]) levels_[n] = Json::parse(*texts_[n], nullptr, false);
    }
  }

  static const Json& level(int n) { return levels_[n]; }
  static const std::optional<std::string>& text(int n) { return texts_[n]; }

 private:
  static std::vector<std::optional<std::string>> texts_;
  static std::vector<Json> levels_;
};

std::vector<std::optional<std::string>> PlayableLevels::texts_;
std::vector<Json> PlayableLevels::levels_;

TEST_F(PlayableLevels, EveryLevelHasOneObjectWithExactlyTheLoadersMembersInOrder) {
  for (int n = 1; n <= kLastLevel; ++n) {
    SCOPED_TRACE(levelFileName(n));
    ASSERT_TRUE(text(n).has_value()) << "missing file";
    ASSERT_TRUE(level(n).is_object()) << "not one JSON object";
    // Fatal, because the loop below steps through the level's members and the expected ones
    // together and must not run past the end of either.
    ASSERT_EQ(level(n).size(), kMembers.size());
    // The ordered JSON type keeps the members as the file lists them; the default type would sort
    // them by name and the order could not be checked.
    auto member = level(n).begin();
    for (const Member& expected : kMembers) {
      EXPECT_EQ(member.key(), expected.name);
      switch (expected.kind) {
        case Kind::Text:
          EXPECT_TRUE(member->is_string()) << expected.name;
          break;
        case Kind::WholeNumber:
          EXPECT_TRUE(member->is_number_integer()) << expected.name;
          break;
        case Kind::Number:
          EXPECT_TRUE(member->is_number()) << expected.name;
          break;
      }
      ++member;
    }
  }
}

TEST_F(PlayableLevels, EveryFileIsPrettyPrintedWithTwoSpacesAndAClosingNewline) {
  for (int n = 1; n <= kLastLevel; ++n) {
    SCOPED_TRACE(levelFileName(n));
    // Guards the dereference below: a missing file has no text, and its level is null and not an
    // object.
    ASSERT_TRUE(level(n).is_object());
    // Writing the parsed level out again must give the same bytes, so stray spaces, other line
    // ends, a lost final newline or an unusual spelling of a number all show up.
    EXPECT_EQ(*text(n), level(n).dump(2) + "\n");
  }
}

TEST_F(PlayableLevels, OpponentNamesAreShortNonBlankAndChangeFromLevelToLevel) {
  for (int n = 1; n <= kLastLevel; ++n) {
    SCOPED_TRACE(levelFileName(n));
    const std::string name = level(n).at("aiName").get<std::string>();
    // Fatal, because front() and back() below may not be called on an empty string.
    ASSERT_FALSE(name.empty());
    EXPECT_NE(name.front(), ' ');
    EXPECT_NE(name.back(), ' ');
    EXPECT_LE(name.size(), 12u) << name;
    if (n > 1) {
      EXPECT_NE(name, level(n - 1).at("aiName").get<std::string>());
    }
  }
}

// The win panel names the next opponent from the announcer; the level it leads to must bring that opponent.
TEST_F(PlayableLevels, UpToLevelTwoHundredTheOpponentIsTheOneTheWinPanelAnnounces) {
  const game_flow::NameGenerator announcer;
  for (int n = 1; n <= kLastAnnouncedLevel; ++n) {
    SCOPED_TRACE(levelFileName(n));
    EXPECT_EQ(level(n).at("aiName").get<std::string>(), trimmed(announcer.GetName(n)));
  }
}

TEST_F(PlayableLevels, AboveLevelTwoHundredTheOpponentIsOneOfTheAnnouncersNames) {
  std::set<std::string> announced;
  // The temporary generator lives through the loop because names is a data member of it. Were it a
  // function returning a reference, the loop could outlive the generator.
  for (const std::string& name : game_flow::NameGenerator().names) announced.insert(trimmed(name));
  std::set<std::string> used;
  for (int n = kLastAnnouncedLevel + 1; n <= kLastLevel; ++n) {
    const std::string name = level(n).at("aiName").get<std::string>();
    EXPECT_TRUE(announced.contains(name)) << levelFileName(n) << " names " << name;
    used.insert(name);
  }
  // A draw stuck on a few names would still pass the line above; 800 levels meet most of the 200.
  EXPECT_GT(used.size(), announced.size() / 2);
}

TEST_F(PlayableLevels, EachSideSetsAtMostOneBoosterFlagAndOnlyZeroOrOne) {
  for (int n = 1; n <= kLastLevel; ++n) {
    SCOPED_TRACE(levelFileName(n));
    for (const Side& side : kSides) {
      int set = 0;
      for (const char* flag : kBoosterFlags) {
        const int value = whole(level(n), memberOf(side, flag));
        // A value such as 2 fails here and is left out of the count below.
        EXPECT_TRUE(value == 0 || value == 1) << memberOf(side, flag) << " = " << value;
        set += value == 1 ? 1 : 0;
      }
      EXPECT_LE(set, 1) << side.name;
    }
  }
}

// The acts the levels draw from at each level are the ones unlocked by then, each from its own level on.
TEST(FunUnlocks, EachActIsDrawnFromItsUnlockLevelOn) {
  for (int n = 1; n <= levels::kLastFunUnlockLevel + 1; ++n) {
    std::set<int> expected;
    for (const FunAct& act : kFunActs) {
      if (act.unlockLevel <= n) expected.insert(act.funType);
    }
    const std::vector<int> unlocked = levels::funTypesUnlockedAt(n);
    EXPECT_EQ(std::set<int>(unlocked.begin(), unlocked.end()), expected) << "level " << n;
    EXPECT_EQ(unlocked.size(), expected.size()) << "level " << n << " lists an act twice";
  }
}

// A side without the funny object must have all three act members at 0. With it, each must name an
// act unlocked by that level.
TEST_F(PlayableLevels, FunnyObjectsShowOnlyUnlockedActsAndThreeDifferentOnesOnceThreeExist) {
  for (int n = 1; n <= kLastLevel; ++n) {
    SCOPED_TRACE(levelFileName(n));
    for (const Side& side : kSides) {
      if (boosterOf(level(n), side) != Booster::Fun) {
        for (const char* member : kFunTypeMembers) {
          EXPECT_EQ(whole(level(n), memberOf(side, member)), 0) << memberOf(side, member);
        }
        continue;
      }
      std::set<int> shown;
      for (const char* member : kFunTypeMembers) {
        const int funType = whole(level(n), memberOf(side, member));
        // These bounds are fatal because the number is used as an index into kFunActs right after.
        ASSERT_GE(funType, 1) << memberOf(side, member);
        ASSERT_LE(funType, static_cast<int>(kFunActs.size())) << memberOf(side, member);
        const FunAct& act = kFunActs[funType - 1];
        EXPECT_LE(act.unlockLevel, n) << side.name << " shows " << act.tag << " before it is unlocked";
        shown.insert(funType);
      }
      // Three acts exist from level 8 on. Before that repeats cannot be avoided: at level 2 only
      // act 10 is unlocked, so it fills all three places.
      if (unlockedActCount(n) >= 3) {
        EXPECT_EQ(shown.size(), 3u) << side.name << " repeats an act";
      }
    }
  }
}

TEST_F(PlayableLevels, TutorialLevelsGiveThePlayerOneNewBoosterEachAndTheAINone) {
  const std::array<std::pair<int, Booster>, 4> cases{{
      {1, Booster::None},
      {2, Booster::Fun},
      {3, Booster::Ring},
      {4, Booster::FlySaw},
  }};
  for (const auto& [n, playerBooster] : cases) {
    SCOPED_TRACE(levelFileName(n));
    EXPECT_EQ(boosterOf(level(n), kPlayer), playerBooster);
    EXPECT_EQ(boosterOf(level(n), kAi), Booster::None);
  }
}

// From level 5 the levels come in blocks of six; each block plays every pairing of two different boosters
// once.
TEST_F(PlayableLevels, FromLevelFiveEachBlockOfSixPlaysEveryPairingOfTwoDifferentBoostersOnce) {
  for (int start = 5; start + 5 <= kLastLevel; start += 6) {
    SCOPED_TRACE("block from " + levelFileName(start));
    // Three boosters give 3 × 2 = 6 ordered pairs of different ones. With None and equal pairs
    // ruled out in the loop, six distinct entries mean that each pairing came up exactly once.
    std::set<std::pair<Booster, Booster>> pairings;
    for (int n = start; n < start + 6; ++n) {
      const Booster player = boosterOf(level(n), kPlayer);
      const Booster ai = boosterOf(level(n), kAi);
      EXPECT_NE(player, Booster::None) << levelFileName(n);
      EXPECT_NE(ai, Booster::None) << levelFileName(n);
      EXPECT_NE(player, ai) << levelFileName(n);
      pairings.insert({player, ai});
    }
    EXPECT_EQ(pairings.size(), 6u);
  }
}

TEST_F(PlayableLevels, NoSideMeetsTheSameBoosterOnThreeLevelsRunningFromLevelFive) {
  // Level 7 is the first with two predecessors inside the blocks, 5 and 6.
  for (int n = 7; n <= kLastLevel; ++n) {
    for (const Side& side : kSides) {
      const Booster booster = boosterOf(level(n), side);
      EXPECT_FALSE(booster == boosterOf(level(n - 1), side) && booster == boosterOf(level(n - 2), side))
          << side.name << " up to " << levelFileName(n);
    }
  }
}

TEST_F(PlayableLevels, PercentagesLieInZeroToHundredAndTheScoreBandIsOrdered) {
  for (int n = 1; n <= kLastLevel; ++n) {
    SCOPED_TRACE(levelFileName(n));
    for (const char* percentage : kPercentages) {
      const double value = number(level(n), percentage);
      EXPECT_GE(value, 0.0) << percentage;
      EXPECT_LE(value, 100.0) << percentage;
    }
    const int minScore = whole(level(n), "aiMinScore");
    const int maxScore = whole(level(n), "aiMaxScore");
    EXPECT_GE(minScore, 0);
    EXPECT_LE(minScore, maxScore);
  }
}

// Both bounds are inclusive. The level appears only in the message, so the caller has to pass the
// matching level itself.
struct CurvePoint {
  int level;
  double low;
  double high;
};

void expectOnCurve(const Json& level, const char* member, const CurvePoint& point) {
  const double value = number(level, member);
  EXPECT_GE(value, point.low) << member << " at level " << point.level;
  EXPECT_LE(value, point.high) << member << " at level " << point.level;
}

// The AI's band: beatable while the player learns, a contest from level 30 on. From level 5 it also
// answers the boosters a level draws, so it rises level by level only among levels of the same pairing.
TEST_F(PlayableLevels, TheAIsMaximumScoreGrowsFromBeatableToAPlateauNearCarefulPlay) {
  const std::array<CurvePoint, 3> points{{{1, 60, 80}, {2, 60, 100}, {3, 100, 140}}};
  for (const CurvePoint& point : points) expectOnCurve(level(point.level), "aiMaxScore", point);
  for (int n = 30; n <= kLastLevel; ++n) {
    const CurvePoint plateau{n, 220, 420};
    expectOnCurve(level(n), "aiMaxScore", plateau);
  }
  std::map<std::string, int> lastByPairing;
  for (int n = 5; n <= kLastLevel; ++n) {
    const Json& file = level(n);
    const std::string pairing = std::to_string(whole(file, "playerRing")) +
                                std::to_string(whole(file, "playerFlySaw")) + std::to_string(whole(file, "playerFun")) +
                                std::to_string(whole(file, "aiRing")) + std::to_string(whole(file, "aiFlySaw")) +
                                std::to_string(whole(file, "aiFun"));
    const int maxScore = whole(file, "aiMaxScore");
    const auto last = lastByPairing.find(pairing);
    if (last != lastByPairing.end()) {
      EXPECT_GE(maxScore, last->second) << levelFileName(n);
    }
    lastByPairing[pairing] = maxScore;
  }
}

// Rings pay their bonus to any jumper that falls through them out of a move, so to a player who never
// touches the screen too: the AI's band leaves such a player two moves short at least.
TEST_F(PlayableLevels, WhereThePlayerMeetsRingsTheAIOutscoresTheirBonusAlone) {
  for (int n = 1; n <= kLastLevel; ++n) {
    if (boosterOf(level(n), kPlayer) != Booster::Ring) continue;
    EXPECT_GE(whole(level(n), "aiMaxScore"), boosters::RingsParentController::kBonus + 20) << levelFileName(n);
  }
}

// The hand-made levels sit on the same band as the generated ones: a rule changed in src/levels/ shows here
// until the files made by hand follow it.
TEST_F(PlayableLevels, TheHandMadeLevelsHoldTheScoreBandTheLevelRulesGive) {
  const auto rulesBooster = [](Booster booster) {
    switch (booster) {
      case Booster::Ring:
        return levels::Booster::Ring;
      case Booster::FlySaw:
        return levels::Booster::FlySaw;
      case Booster::Fun:
        return levels::Booster::Fun;
      case Booster::None:
        break;
    }
    return levels::Booster::None;
  };
  for (int n = 1; n < kFirstGeneratedLevel; ++n) {
    SCOPED_TRACE(levelFileName(n));
    const levels::Booster player = rulesBooster(boosterOf(level(n), kPlayer));
    const levels::Booster ai = rulesBooster(boosterOf(level(n), kAi));
    EXPECT_EQ(whole(level(n), "aiMaxScore"), levels::aiMaxScore(n, player, ai));
    EXPECT_EQ(whole(level(n), "aiMinScore"), levels::aiMinScore(n, player, ai));
  }
}

TEST_F(PlayableLevels, TheAICrashesLessOftenAsLevelsRiseButStillSometimes) {
  // The low bound of 1 at the last level is what keeps the AI crashing now and then.
  const std::array<CurvePoint, 3> points{{{1, 35, 45}, {30, 3, 7}, {kLastLevel, 1, 7}}};
  for (const CurvePoint& point : points) expectOnCurve(level(point.level), "aiFailPossibility", point);
  for (int n = 2; n <= kLastLevel; ++n) {
    // Equal neighbours pass, so the chance may level out, but it may never rise again.
    EXPECT_LE(number(level(n), "aiFailPossibility"), number(level(n - 1), "aiFailPossibility")) << levelFileName(n);
  }
}

TEST_F(PlayableLevels, TheAIPassesItsBoostersMoreOftenAsLevelsRise) {
  for (const char* member : {"aiRingSuccessPossibility", "aiFlySawSuccessPossibility", "aiFunPossibility"}) {
    // Strict here, because the step-by-step check below would also accept a chance that never
    // changes.
    EXPECT_LT(number(level(1), member), number(level(30), member)) << member;
    for (int n = 2; n <= kLastLevel; ++n) {
      EXPECT_GE(number(level(n), member), number(level(n - 1), member)) << member << " at " << levelFileName(n);
    }
  }
}

// The game's reader checks every member against what a level file may hold; every level a player can reach
// passes without a word, and plays exactly what its file says.
TEST_F(PlayableLevels, EveryLevelIsReadWithoutAComplaintAndAsWritten) {
  for (int n = 1; n <= kLastLevel; ++n) {
    SCOPED_TRACE(levelFileName(n));
    ASSERT_TRUE(text(n).has_value());
    const auto reading = game_flow::readLevelFile(*text(n), n);
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->complaints, std::vector<std::string>{});
    EXPECT_EQ(reading->config.aiMaxScore, whole(level(n), "aiMaxScore"));
    EXPECT_EQ(reading->config.aiMinScore, whole(level(n), "aiMinScore"));
    EXPECT_EQ(reading->config.aiFun, whole(level(n), "aiFun"));
    EXPECT_EQ(reading->config.playerThirdFunType, whole(level(n), "playerThirdFunType"));
    EXPECT_FLOAT_EQ(reading->config.aiFailPossibility, static_cast<float>(number(level(n), "aiFailPossibility")));
  }
}

TEST(LevelGenerator, AStoreThatClaimsAnUnreachableLevelPlaysTheHighestInsteadOfMakingBillionsFirst) {
  const levels::LevelConfig highest = levels::generatedLevel(std::numeric_limits<int>::max());
  // The largest int, 2,147,483,647, must come back as the highest level allowed, with a name and a
  // score of its own.
  EXPECT_EQ(highest.level, keys::kHighestLevel);
  EXPECT_FALSE(highest.aiName.empty());
  EXPECT_GT(highest.aiMaxScore, 0);
}

TEST(LevelGenerator, RemakesExactlyTheShippedGeneratedLevelsByteForByte) {
  // The build supplies the path; an empty one means that the generator was not built, which is
  // reported below.
  const std::string generator = SEESAW_LEVEL_GENERATOR;
  ASSERT_FALSE(generator.empty()) << "the level_generator target is not part of the build";
  testing_support::ScratchFolder scratch{"levels"};
  // With an empty scratch path, the output folder would become a plain "levels" in the working
  // directory.
  ASSERT_FALSE(scratch.path().empty());
  const std::filesystem::path output = scratch.path() / "levels";

  // The quotes keep a path with spaces together as one argument.
  const std::string command = "\"" + generator + "\" \"" + output.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::set<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(output)) {
    written.insert(entry.path().filename().string());
  }
  std::set<std::string> expected;
  for (int n = kFirstGeneratedLevel; n <= kLastShippedLevel; ++n) expected.insert(levelFileName(n));
  // Comparing whole sets of names catches extra files as well as missing ones; the byte comparison
  // below looks only at the 960 expected names.
  EXPECT_EQ(written, expected) << "the generator writes Level41 to Level1000 and nothing else";

  for (int n = kFirstGeneratedLevel; n <= kLastShippedLevel; ++n) {
    const std::optional<std::string> made = readText(output / levelFileName(n));
    const std::optional<std::string> shipped = readText(shippedFolder() / levelFileName(n));
    // Both texts must exist before they are dereferenced on the next line.
    ASSERT_TRUE(made && shipped) << levelFileName(n);
    EXPECT_EQ(*made, *shipped) << levelFileName(n) << " differs from a fresh run of the generator";
  }
}

}  // namespace
