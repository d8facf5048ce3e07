// The sweep's summary lines read back into win rates and scores: wins on time and by the opponent's crash
// count alike, losses, failed landings and matches that never finished do not, and lines that are not
// summaries are left out.
#include <gtest/gtest.h>

#include <sstream>

#include "sweep_table.h"

namespace {

TEST(SweepTable, SummaryLinesAddUpByAutoplayerAndLevel) {
  std::istringstream sweep(
      "careful match 1: level 30, won, player 600, AI 400, 77 s, player rings passed, AI fly saw landed; AI's last third +100\n"
      "careful match 1: level 30, won (the AI failed), player 100, AI 200, 20 s, no boosters; AI's last third +50\n"
      "careful match 1: level 30, lost, player 300, AI 500, 77 s, no boosters; AI's last third +0\n"
      "greedy match 1: level 30, failed, player 50, AI 80, 12 s, no boosters; AI's last third +0\n"
      "Level 30 is ready: the opponent is James\n"
      "greedy match 1: level 1, won, player 280, AI 160, 77 s, no boosters; AI's last third +0\n");
  int skipped = 0;
  const balance_report::Table table = balance_report::readSweep(sweep, skipped);
  EXPECT_EQ(skipped, 1);
  const balance_report::Cell& careful = table.at("careful").at(30);
  EXPECT_EQ(careful.matches, 3);
  EXPECT_EQ(careful.wins, 2);
  EXPECT_DOUBLE_EQ(careful.meanPlayer(), 1000.0 / 3.0);
  EXPECT_DOUBLE_EQ(careful.meanAI(), 1100.0 / 3.0);
  // Of the two matches that ran their time out, the AI scored late in one.
  EXPECT_EQ(careful.onTime, 2);
  EXPECT_DOUBLE_EQ(careful.aiLateRate(), 0.5);
  EXPECT_EQ(table.at("greedy").at(30).wins, 0);
  EXPECT_EQ(table.at("greedy").at(1).wins, 1);
}

// An idle player in a lesson that waits for it never reaches a result; the match still counts against its
// win rate, whatever name the game gives the end it did not reach, and the table says how many there were.
TEST(SweepTable, MatchesThatNeverFinishedCountAsPlayedAndNotWon) {
  std::istringstream sweep(
      "idle match 1: level 2, unfinished, player 0, AI 0, 0 s, no boosters; AI's last third +0\n"
      "idle match 1: level 2, stuck (no result after 600 s), player 0, AI 0, 0 s, no boosters; AI's last third +0\n"
      "idle match 1: level 2, won (the AI failed), player 0, AI 40, 8 s, no boosters; AI's last third +0\n"
      "idle match 1: level 5, lost, player 0, AI 150, 36 s, no boosters; AI's last third +40\n");
  int skipped = 0;
  const balance_report::Table table = balance_report::readSweep(sweep, skipped);
  EXPECT_EQ(skipped, 0);
  const balance_report::Cell& idle = table.at("idle").at(2);
  EXPECT_EQ(idle.matches, 3);
  EXPECT_EQ(idle.wins, 1);
  EXPECT_EQ(idle.unfinished, 2);
  EXPECT_EQ(idle.onTime, 0);
  EXPECT_EQ(table.at("idle").at(5).unfinished, 0);
  std::ostringstream out;
  balance_report::printTable(table, out);
  EXPECT_NE(out.str().find("\nunfinished, counted as not won: idle 2: 2 of 3\n"), std::string::npos) << out.str();
}

TEST(SweepTable, TheTablePrintsOneRowPerLevelWithEveryAutoplayer) {
  std::istringstream sweep(
      "careful match 1: level 1, won, player 200, AI 100, 77 s, no boosters; AI's last third +40\n"
      "greedy match 1: level 2, lost, player 100, AI 300, 77 s, no boosters; AI's last third +0\n"
      "greedy match 1: level 3, failed, player 20, AI 30, 9 s, no boosters; AI's last third +0\n");
  int skipped = 0;
  std::ostringstream out;
  balance_report::printTable(balance_report::readSweep(sweep, skipped), out);
  std::istringstream lines(out.str());
  std::string header, first, second, third;
  std::getline(lines, header);
  std::getline(lines, first);
  std::getline(lines, second);
  std::getline(lines, third);
  EXPECT_NE(header.find("careful"), std::string::npos) << header;
  EXPECT_NE(header.find("greedy"), std::string::npos) << header;
  // Level 1: careful won its one match by 100; greedy did not play it.
  EXPECT_EQ(first.rfind("    1 |", 0), 0u) << first;
  EXPECT_NE(first.find(" 100     200    100    +100    100 |"), std::string::npos) << first;
  EXPECT_EQ(first.substr(first.rfind('|')).find_first_of("0123456789"), std::string::npos) << first;
  // Level 2: greedy lost by 200; careful did not play it.
  EXPECT_EQ(second.rfind("    2 |", 0), 0u) << second;
  EXPECT_NE(second.find(" 0     100    300    -200      0"), std::string::npos) << second;
  // Level 3: greedy's only match ended in a crash, so whether the AI scored late says nothing.
  EXPECT_NE(third.find(" 0      20     30     -10      -"), std::string::npos) << third;
}

}  // namespace
