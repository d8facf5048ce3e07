// The headless runner's line for one match (`seesaw --headless --matches N`), read back into its fields,
// as scripts/balance reads it: one pattern for every test that reads the line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct SummaryLine {
  int match = 0;  // from 1
  int level = 0;
  std::string result;  // "won", "won (the AI failed)", "lost", "failed", "stuck", ...
  int playerScore = 0;
  int aiScore = 0;
  int seconds = 0;
  std::string boosters;  // "no boosters", or what became of each side's
  int aiLastThird = 0;   // the AI's points in the match's last third
};

// The fields of `text`, when it is a whole summary line; nothing otherwise.
std::optional<SummaryLine> readSummaryLine(const std::string& text);

// The summary lines among `output`'s lines (the lines under a match, which start with spaces, are skipped);
// every other line is put into `unread`.
std::vector<SummaryLine> readSummaryLines(const std::string& output, std::vector<std::string>& unread);

// A result of a match played to its end: won, won (the AI failed), lost or failed.
bool isPlayedToAResult(const std::string& result);

}  // namespace testing_support
