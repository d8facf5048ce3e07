// The sweep's matches, read from summary lines, and their sums by autoplayer and level.
#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>

namespace balance_report {

struct Match {
  std::string mode;  // the autoplayer: careful, greedy, idle, random
  int level = 0;
  bool won = false;  // on time or by the opponent's crash
  // The match never reached a result (a lesson left waiting, a hang): played, and not won.
  bool unfinished = false;
  int player = 0;
  int ai = 0;
  bool onTime = false;        // the match ran its time out: neither side crashed
  bool aiScoredLate = false;  // the AI gained points in the last third of the match time
};

// "<mode> match N: level L, <result>, player P, AI A, ...; AI's last third +G" as scripts/balance tags
// the game's summary lines; nothing for any other line. A result other than won, lost or failed is a match
// that did not finish, whatever the game calls it.
std::optional<Match> parseLine(const std::string& line);

struct Cell {
  int matches = 0;
  int wins = 0;
  long long player = 0;
  long long ai = 0;
  // Of the matches that ran their time out, how many, and in how many the AI scored in the last third; a
  // crash ends a match before its last third could show anything.
  int onTime = 0;
  int aiLate = 0;
  int unfinished = 0;
  double winRate() const { return matches > 0 ? static_cast<double>(wins) / matches : 0.0; }
  double aiLateRate() const { return onTime > 0 ? static_cast<double>(aiLate) / onTime : 0.0; }
  double meanPlayer() const { return matches > 0 ? static_cast<double>(player) / matches : 0.0; }
  double meanAI() const { return matches > 0 ? static_cast<double>(ai) / matches : 0.0; }
};

// Mode, then level, in order.
using Table = std::map<std::string, std::map<int, Cell>>;

// Reads every line; returns the lines that were not summaries in `skipped`.
Table readSweep(std::istream& in, int& skipped);

// One row per level, a column group per mode: win rate, mean scores, mean margin and the share of matches
// that ran their time out in which the AI scored in the last third; then one line naming the cells that
// hold matches that did not finish, if any did, since their win rate counts them as not won.
void printTable(const Table& table, std::ostream& out);

}  // namespace balance_report
