// A short soak of the monkey's hand, as scripts/monkey plays the long one: runs from fresh stores at a
// spread of levels, a few matches each so that the choices on a result panel lead into the next, must all
// come to a result; none may get stuck, wait unanswered or run out of time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_seesaw.h"
#include "support/summary_line.h"

namespace {

using testing_support::makeTemporaryFolder;
using testing_support::runSeesaw;

struct Soak {
  int level;
  int matches;
};

TEST(MonkeySoak, EveryMatchOfTheMonkeyComesToAResult) {
  // The first four levels from fresh stores run their lessons, where people's hands found soft-locks.
  const std::vector<Soak> soaks = {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {10, 3}, {30, 3}};
  int matches = 0;
  for (const Soak& soak : soaks) {
    for (int seed = 1; seed <= 4; ++seed) {
      const std::string where = "level " + std::to_string(soak.level) + " seed " + std::to_string(seed);
      const std::string data = makeTemporaryFolder();
      const auto result =
          runSeesaw({"--headless", "--matches", std::to_string(soak.matches), "--autoplay", "monkey", "--level",
                     std::to_string(soak.level), "--seed", std::to_string(seed), "--data-dir", data});
      std::filesystem::remove_all(data);
      EXPECT_EQ(result.exitStatus, 0) << where << "\n" << result.standardOutput;
      std::vector<std::string> unread;
      const auto lines = testing_support::readSummaryLines(result.standardOutput, unread);
      for (const std::string& text : unread) EXPECT_FALSE(text.starts_with("match ")) << where << ": " << text;
      for (const auto& line : lines) {
        EXPECT_TRUE(testing_support::isPlayedToAResult(line.result))
            << where << ": match " << line.match << " " << line.result;
      }
      EXPECT_EQ(static_cast<int>(lines.size()), soak.matches) << where << "\n" << result.standardOutput;
      matches += static_cast<int>(lines.size());
    }
  }
  EXPECT_GE(matches, 60);
}

}  // namespace
