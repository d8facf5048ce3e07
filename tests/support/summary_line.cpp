// Reading the headless runner's summary line, field by field.
#include "support/summary_line.h"

#include <regex>
#include <sstream>

namespace testing_support {

std::optional<SummaryLine> readSummaryLine(const std::string& text) {
  // Built once, as compiling a regex is slow. The inner booster groups do not capture, so the
  // whole booster text is field 7 and the last third stays field 8.
  static const std::regex line(
      R"(match (\d+): level (\d+), ([^,]+), player (\d+), AI (\d+), (\d+) s, )"
      R"((no boosters|(?:player|AI) (?:rings|fly saw|funny objects) [A-Za-z ]+(?:, AI (?:rings|fly saw|funny objects) [A-Za-z ]+)?))"
      R"(; AI's last third ([+-]\d+))");
  std::smatch field;
  if (!std::regex_match(text, field, line)) return std::nullopt;
  // stoi accepts the sign the pattern requires, so "+12" gives 12; a number too large for int
  // throws.
  return SummaryLine{std::stoi(field[1]), std::stoi(field[2]), field[3], std::stoi(field[4]),
                     std::stoi(field[5]), std::stoi(field[6]), field[7], std::stoi(field[8])};
}

// An empty line is neither indented nor a summary, so it lands in unread too.
std::vector<SummaryLine> readSummaryLines(const std::string& output, std::vector<std::string>& unread) {
  std::vector<SummaryLine> lines;
  std::istringstream in(output);
  for (std::string text; std::getline(in, text);) {
    if (text.starts_with("  ")) continue;
    if (auto line = readSummaryLine(text)) {
      lines.push_back(*line);
    } else {
      unread.push_back(text);
    }
  }
  return lines;
}

bool isPlayedToAResult(const std::string& result) {
  return result == "won" || result == "won (the AI failed)" || result == "lost" || result == "failed";
}

}  // namespace testing_support
