// The window keeps the pace the player chose: the game in a small window on a virtual X display, recorded,
// and the real seconds of its frames (and the window's size) read back from the recording. Frames may take
// longer than their beat on a busy machine, never less, so only the least time a run of frames may take is
// held.
#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <optional>
#include <string>
#include <variant>

#include "app/replay_file.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "support/virtual_display.h"

namespace {

using namespace std::chrono_literals;

// The last frames of the run, well after the menu has settled (until then frames are not paced).
constexpr int kFrames = 150;
constexpr int kPacedFrames = 90;

struct Pace {
  const char* fps;
  int framesASecond;
};

void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.fps << " fps"; }

class WindowPacing : public testing::TestWithParam<Pace> {};

TEST_P(WindowPacing, TheWindowsFramesComeNoFasterThanTheRateChosen) {
  const Pace& pace = GetParam();
  const testing_support::ScratchFolder folder("window-pacing");
  const testing_support::VirtualDisplay xvfb(folder.path());
  ASSERT_TRUE(xvfb.ready()) << xvfb.problem();
  const std::filesystem::path recording = folder.path() / "run.json";
  testing_support::ChildProcess game({SEESAW_BINARY, "--fps", pace.fps, "--frames", std::to_string(kFrames),
                                      "--size", "90x160", "--data-dir", (folder.path() / "data").string(),
                                      "--record", recording.string()},
                                     folder.path(), {xvfb.environment()});
  ASSERT_TRUE(game.started());
  ASSERT_EQ(game.waitForExit(120s), std::optional<int>(0)) << game.standardError();

  const auto read = app::readReplayFile(recording);
  ASSERT_TRUE(std::holds_alternative<app::Replay>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<app::Replay>(read).screen, (app::WindowSize{90, 160})) << "the window's size is recorded";
  const std::vector<float>& frames = std::get<app::Replay>(read).frameSeconds;
  ASSERT_EQ(frames.size(), static_cast<size_t>(kFrames));
  const double paced = std::accumulate(frames.end() - kPacedFrames, frames.end(), 0.0);
  // Each frame starts on the beat or later; a late start only shortens the one frame after it.
  EXPECT_GT(paced, static_cast<double>(kPacedFrames) / pace.framesASecond - 0.1)
      << kPacedFrames << " frames at " << pace.fps << " a second";
}

INSTANTIATE_TEST_SUITE_P(Rates, WindowPacing, testing::Values(Pace{"30", 30}, Pace{"60", 60}),
                         [](const testing::TestParamInfo<Pace>& info) { return std::string("Fps") + info.param.fps; });

}  // namespace
