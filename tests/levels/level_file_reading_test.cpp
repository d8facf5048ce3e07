// Damaged level files as a player's edit, a bad download or a level server may hand them over: each damage
// is named in a complaint that names its member, and the level is played with sane values.
#include "levels/level_file_reading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "levels/level_rules.h"

namespace {

using game_flow::GameConfig;
using game_flow::readLevelFile;
using levels::Booster;

// Level 7 as it ships: the player meets the flying saw, the AI funny objects (10, 1, 10); the AI's band is
// 130 to 225, its odds 58, 53, 62 and 28 %.
std::string shippedLevel7() {
  std::ifstream in(std::filesystem::path(SEESAW_SOURCE_ASSETS) / "levels" / "Level7.json");
  return {std::istreambuf_iterator<char>(in), {}};
}

// Level 7 with one member's value replaced, or its whole `"member": value` replaced by `line`.
std::string withMember(const std::string& member, const std::string& value) {
  std::string text = shippedLevel7();
  const std::size_t at = text.find("\"" + member + "\": ");
  if (at == std::string::npos) throw std::logic_error("Level7.json lacks " + member);
  const std::size_t valueAt = at + member.size() + 4;
  const std::size_t end = text.find_first_of(",\n", valueAt);
  return text.replace(valueAt, end - valueAt, value);
}
std::string withLine(const std::string& member, const std::string& line) {
  std::string text = shippedLevel7();
  const std::size_t at = text.find("\"" + member + "\": ");
  if (at == std::string::npos) throw std::logic_error("Level7.json lacks " + member);
  return text.replace(at, text.find_first_of(",\n", at) - at, line);
}

const int kRulesMax = levels::aiMaxScore(7, Booster::FlySaw, Booster::Fun);

TEST(LevelFileReading, EachDamageIsNamedAndPlayedAsASaneValue) {
  struct Case {
    const char* damage;
    std::string text;
    std::string says;  // in one complaint, with the member's name
    std::function<bool(const GameConfig::Config&)> played;
  };
  const Case cases[] = {
      {"the band upside down", withMember("aiMinScore", "500"), "\"aiMinScore\" 500 is above \"aiMaxScore\" 225",
       [](const auto& c) { return c.aiMinScore == levels::aiMinScoreUnder(225) && c.aiMaxScore == 225; }},
      {"a negative maximum", withMember("aiMaxScore", "-5"), "\"aiMaxScore\" is -5",
       [](const auto& c) { return c.aiMaxScore == kRulesMax && c.aiMinScore == 130; }},
      {"a negative minimum", withMember("aiMinScore", "-130"), "\"aiMinScore\" is -130",
       [](const auto& c) { return c.aiMinScore == levels::aiMinScore(7, Booster::FlySaw, Booster::Fun); }},
      {"a maximum past a million", withMember("aiMaxScore", "2000000"), "\"aiMaxScore\" is 2000000",
       [](const auto& c) { return c.aiMaxScore == kRulesMax; }},
      {"a fractional score", withMember("aiMaxScore", "225.5"), "\"aiMaxScore\" is 225.5",
       [](const auto& c) { return c.aiMaxScore == kRulesMax; }},
      {"a score as text", withMember("aiMaxScore", "\"225\""), "\"aiMaxScore\" is \"225\"",
       [](const auto& c) { return c.aiMaxScore == kRulesMax; }},
      {"odds over a hundred", withMember("aiFailPossibility", "150"), "\"aiFailPossibility\" is 150",
       [](const auto& c) { return c.aiFailPossibility == static_cast<float>(levels::aiFailPossibility(7)); }},
      {"negative odds", withMember("aiFunPossibility", "-10"), "\"aiFunPossibility\" is -10",
       [](const auto& c) { return c.aiFunPossibility == static_cast<float>(levels::aiFunPossibility(7)); }},
      {"odds as true", withMember("aiRingSuccessPossibility", "true"), "\"aiRingSuccessPossibility\" is true",
       [](const auto& c) {
         return c.aiRingSuccessPossibility == static_cast<float>(levels::aiRingSuccessPossibility(7));
       }},
      {"a booster flag of 2", withMember("playerFlySaw", "2"), "\"playerFlySaw\" is 2, not 0 or 1",
       [](const auto& c) { return c.playerFlySaw == 0; }},
      {"a booster flag as text", withMember("playerFlySaw", "\"1\""), "\"playerFlySaw\" is \"1\", not 0 or 1",
       [](const auto& c) { return c.playerFlySaw == 0; }},
      {"two boosters on one side", withMember("playerRing", "1"), "\"playerRing\" and \"playerFlySaw\" are set together",
       [](const auto& c) { return c.playerRing == 0 && c.playerFlySaw == 0 && c.playerFun == 0; }},
      {"a fun type past the last", withMember("aiSecondFunType", "15"), "\"aiSecondFunType\" is 15",
       [](const auto& c) { return c.aiFun == 0 && c.aiFirstFunType == 0 && c.aiSecondFunType == 0; }},
      {"a fun type of 0 with funny objects", withMember("aiThirdFunType", "0"), "\"aiThirdFunType\" is 0",
       [](const auto& c) { return c.aiFun == 0 && c.aiThirdFunType == 0; }},
      {"a fun type on a side without them", withMember("playerFirstFunType", "3"), "\"playerFirstFunType\" is 3",
       [](const auto& c) { return c.playerFirstFunType == 0 && c.playerFlySaw == 1; }},
      {"a misspelt member", withLine("aiMaxScore", "\"aiMaxScroe\": 225"), "unknown member \"aiMaxScroe\"",
       [](const auto& c) { return c.aiMaxScore == kRulesMax; }},
      {"a member given twice", withLine("aiMaxScore", "\"aiMaxScore\": 225, \"aiMaxScore\": 900"),
       "\"aiMaxScore\" is given more than once", [](const auto& c) { return c.aiMaxScore == 900; }},
      {"a missing member", withLine("aiFailPossibility", "\"aiFail\": 28"), "lacks \"aiFailPossibility\"",
       [](const auto& c) { return c.aiFailPossibility == static_cast<float>(levels::aiFailPossibility(7)); }},
      // The name is kept as the file gives it; the configuration shows it as the complaint says.
      {"a name too long", withMember("aiName", "\"Bartholomew the Magnificent\""), "the opponent is \"Bartholomew\"",
       [](const auto& c) { return c.aiName == "Bartholomew the Magnificent"; }},
      {"a name with a line break", withMember("aiName", "\"Pip\\nLevel: 999, Won9999\""),
       "the opponent is \"PipLevel: 99\"", [](const auto& c) { return c.aiName == "Pip\nLevel: 999, Won9999"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    const auto reading = readLevelFile(c.text, 7);
    ASSERT_TRUE(reading.has_value());
    int saying = 0;
    for (const std::string& complaint : reading->complaints) saying += complaint.find(c.says) != std::string::npos;
    EXPECT_EQ(saying, 1) << testing::PrintToString(reading->complaints);
    EXPECT_TRUE(c.played(reading->config));
  }
}

// The cases above change one thing each; the rest of the file is played as written.
TEST(LevelFileReading, OneBadMemberSpoilsNothingElse) {
  const auto reading = readLevelFile(withMember("aiMaxScore", "-5"), 7);
  ASSERT_TRUE(reading.has_value());
  EXPECT_EQ(reading->complaints.size(), 1u);
  const GameConfig::Config& c = reading->config;
  EXPECT_EQ(c.aiName, "Michael");
  EXPECT_EQ(c.playerFlySaw, 1);
  EXPECT_EQ(c.aiFun, 1);
  EXPECT_EQ(c.aiFirstFunType, 10);
  EXPECT_EQ(c.aiSecondFunType, 1);
  EXPECT_EQ(c.aiThirdFunType, 10);
  EXPECT_FLOAT_EQ(c.aiRingSuccessPossibility, 58.0f);
  EXPECT_FLOAT_EQ(c.aiFailPossibility, 28.0f);
  EXPECT_EQ(c.aiMinScore, 130);
}

// A file the loader will refuse (no opponent, not an object) is not this reader's to judge beyond that.
TEST(LevelFileReading, TextThatIsNotOneObjectIsNoLevelFile) {
  for (const char* text : {"", "[1, 2]", "{\"aiName\": \"Pip\"", "{\"aiName\": \"Pip\", \"aiMaxScore\": 1e400}"}) {
    EXPECT_FALSE(readLevelFile(text, 7).has_value()) << text;
  }
}

}  // namespace
