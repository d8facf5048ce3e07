// A bug report's replay played in the game's window: on a virtual X display, the window opens at the screen
// the run was recorded on, whatever the default size, plays each frame with its recorded time, and the run
// ends in the state it ends in headless.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>

#include "support/child_process.h"
#include "support/run_seesaw.h"
#include "support/scratch_folder.h"
#include "support/virtual_display.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

std::string stateLine(const std::string& output) {
  std::smatch found;
  return std::regex_search(output, found, std::regex(R"(state ([0-9a-f]{16}))")) ? found[1].str() : "(none)";
}

TEST(WindowReplay, AReplayOpensTheWindowAtItsRecordedScreenAndEndsAsItDoesHeadless) {
  const testing_support::ScratchFolder folder("window-replay");
  const std::string recording = (folder.path() / "run.json").string();
  // The random finger taps the menus too, so where the buttons lie on the screen decides the run.
  const auto recorded = testing_support::runSeesaw({"--headless", "--autoplay", "random", "--seed", "11", "--level",
                                                    "3", "--frames", "400", "--record", recording, "--data-dir",
                                                    (folder.path() / "recorded").string()});
  ASSERT_EQ(recorded.exitStatus, 0) << recorded.standardError;
  json file;
  std::ifstream(recording) >> file;
  ASSERT_EQ(file["screen"], (json{{"width", 540}, {"height", 960}}));
  // The same run as if recorded on a landscape screen, by a machine whose frames came unevenly: each frame's
  // own time must go to that frame, in the window as headless.
  file["screen"] = {{"width", 800}, {"height", 600}};
  json uneven = json::array();
  for (int frame = 0; frame < file["frames"].get<int>(); ++frame)
    uneven.push_back({frame % 2 == 0 ? 1.0 / 50.0 : 1.0 / 70.0, 1});
  file["frameSeconds"] = uneven;
  const std::string landscape = (folder.path() / "landscape.json").string();
  std::ofstream(landscape) << file.dump(2);
  const auto headless = testing_support::runSeesaw(
      {"--headless", "--replay", landscape, "--data-dir", (folder.path() / "headless").string()});
  ASSERT_NE(stateLine(headless.standardOutput), stateLine(recorded.standardOutput))
      << "the screen made no difference to this run";

  const testing_support::VirtualDisplay xvfb(folder.path());
  ASSERT_TRUE(xvfb.ready()) << xvfb.problem();
  testing_support::ChildProcess window({SEESAW_BINARY, "--replay", landscape, "--data-dir",
                                        (folder.path() / "window").string()},
                                       folder.path(), {xvfb.environment()});
  ASSERT_TRUE(window.started());
  window.waitForExit(120s);
  EXPECT_EQ(stateLine(window.standardOutput()), stateLine(headless.standardOutput)) << window.standardError();
}

}  // namespace
