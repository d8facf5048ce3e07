// Reading the sound lines of a log.
#include "sound_log.h"

#include <regex>
#include <sstream>

namespace capture_report {

// Both patterns must match a whole line. The time after "at" is matched but not captured; the
// clock value in brackets is what becomes `at`.
std::vector<LoggedSound> readSoundLog(const std::string& logText) {
  static const std::regex kPlayed(
      R"re(^sound "([^"]*)" \(clip "([^"]*)", pitch ([0-9.]+), volume ([0-9.]+)\) at [0-9.]+ s \(clock ([0-9.]+) s\)$)re");
  static const std::regex kStopped(R"re(^sound "([^"]*)" stopped at [0-9.]+ s \(clock ([0-9.]+) s\)$)re");
  std::vector<LoggedSound> sounds;
  std::istringstream lines(logText);
  std::string line;
  std::smatch match;
  while (std::getline(lines, line)) {
    if (std::regex_match(line, match, kPlayed)) {
      sounds.push_back({match[1], match[2], std::stod(match[3]), std::stod(match[4]), std::stod(match[5]), false});
    } else if (std::regex_match(line, match, kStopped)) {
      // A stop line carries no clip, pitch or volume, so fixed values fill those fields and the
      // last one marks the stop.
      sounds.push_back({match[1], "", 1.0, 0.0, std::stod(match[2]), true});
    }
  }
  return sounds;
}

}  // namespace capture_report
