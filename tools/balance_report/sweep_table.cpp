// Reading the sweep and printing its table.
#include "sweep_table.h"

#include <cstdio>
#include <regex>
#include <set>

namespace balance_report {

// The pattern has to cover the whole line, so a summary with anything before its mode or after its
// last number is rejected. For "greedy match 3: level 12, won, player 340, AI 210, x; AI's last
// third +40" the groups give greedy, 12, won, 340, 210 and 40.
std::optional<Match> parseLine(const std::string& line) {
  static const std::regex summary(
      R"(^(\w+) match \d+: level (\d+), ([a-z][^,]*), player (\d+), AI (\d+), .*; AI's last third \+(\d+)$)");
  std::smatch found;
  if (!std::regex_match(line, found, summary)) return std::nullopt;
  Match match;
  match.mode = found[1];
  match.level = std::stoi(found[2]);
  const std::string result = found[3];
  // Any result that begins with "won" is a win, but only a bare "won" or "lost" ran its time out.
  // So "won" plus further words gives won without onTime, "failed" is a finished loss that is not
  // on time, and any other wording is unfinished.
  match.won = result.rfind("won", 0) == 0;
  match.onTime = result == "won" || result == "lost";
  match.unfinished = !match.won && result != "lost" && result != "failed";
  match.player = std::stoi(found[4]);
  match.ai = std::stoi(found[5]);
  match.aiScoredLate = std::stoi(found[6]) > 0;
  return match;
}

Table readSweep(std::istream& in, int& skipped) {
  Table table;
  // The count starts afresh on each call; blank lines add to it too.
  skipped = 0;
  for (std::string line; std::getline(in, line);) {
    const auto match = parseLine(line);
    if (!match) {
      ++skipped;
      continue;
    }
    // Indexing creates the cell on first use, and this is reached only for a parsed match, so an
    // empty table means that no line was a summary.
    Cell& cell = table[match->mode][match->level];
    ++cell.matches;
    cell.wins += match->won ? 1 : 0;
    cell.player += match->player;
    cell.ai += match->ai;
    cell.onTime += match->onTime ? 1 : 0;
    // Counted only for matches that ran their time out, which keeps aiLate within onTime and its
    // rate at most 1.
    cell.aiLate += match->onTime && match->aiScoredLate ? 1 : 0;
    cell.unfinished += match->unfinished ? 1 : 0;
  }
  return table;
}

void printTable(const Table& table, std::ostream& out) {
  // The modes need not share the same levels, so the rows are the union of them all, in ascending
  // order.
  std::set<int> levels;
  for (const auto& [mode, byLevel] : table) {
    for (const auto& [level, cell] : byLevel) levels.insert(level);
  }
  char buffer[128];
  out << "level";
  for (const auto& [mode, byLevel] : table) {
    std::snprintf(buffer, sizeof buffer, " | %-8s  win%%  player     AI  margin  late%%", mode.c_str());
    out << buffer;
  }
  out << "\n";
  for (const int level : levels) {
    std::snprintf(buffer, sizeof buffer, "%5d", level);
    out << buffer;
    for (const auto& [mode, byLevel] : table) {
      const auto found = byLevel.find(level);
      // Dashes take the same widths as the numbers, so the columns after a missing cell stay
      // aligned.
      if (found == byLevel.end()) {
        std::snprintf(buffer, sizeof buffer, " | %-8s  %4s  %6s %6s  %6s  %5s", "", "-", "-", "-", "-", "-");
      } else {
        const Cell& cell = found->second;
        // Without a match that ran its time out there is no last third to speak of.
        char late[8] = "-";
        if (cell.onTime > 0) std::snprintf(late, sizeof late, "%.0f", 100.0 * cell.aiLateRate());
        std::snprintf(buffer, sizeof buffer, " | %-8s  %4.0f  %6.0f %6.0f  %+6.0f  %5s", "", 100.0 * cell.winRate(),
                      cell.meanPlayer(), cell.meanAI(), cell.meanPlayer() - cell.meanAI(), late);
      }
      out << buffer;
    }
    out << "\n";
  }
  std::string unfinished;
  for (const auto& [mode, byLevel] : table) {
    for (const auto& [level, cell] : byLevel) {
      if (cell.unfinished == 0) continue;
      std::snprintf(buffer, sizeof buffer, " %s %d: %d of %d,", mode.c_str(), level, cell.unfinished, cell.matches);
      unfinished += buffer;
    }
  }
  if (!unfinished.empty()) {
    // Each entry ends in a comma; this drops the last one.
    unfinished.pop_back();
    out << "unfinished, counted as not won:" << unfinished << "\n";
  }
}

}  // namespace balance_report
