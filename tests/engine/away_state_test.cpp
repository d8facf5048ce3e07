// The game going away and coming back, as the world is told it: a return waits for one frame to have run
// since the departure, so a departure and return between two frames (the browser's hidden page gets no
// frames) still pause the game, and a recording, which notes the state at each frame, keeps the pause.
#include "engine/input/away_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::AwayState;

// What happens to the window, in order: "away" and "back" between two frames, and "frame" for a frame, with
// the events its pump takes in after a colon ("frame:away+back": both within that frame's events).
struct Story {
  const char* name;
  std::vector<std::string> steps;
  // For each frame, whether it runs with the game away.
  std::vector<bool> framesAway;
};

void PrintTo(const Story& story, std::ostream* out) { *out << story.name; }

std::vector<bool> framesAsTold(const Story& story) {
  AwayState state;
  bool away = false;  // what the world has been told
  const auto tell = [&](std::optional<bool> told) {
    if (told) away = *told;
  };
  const auto happen = [&](std::string_view event) {
    if (event == "away") tell(state.wentAway());
    if (event == "back") tell(state.cameBack());
  };
  std::vector<bool> frames;
  for (const std::string& step : story.steps) {
    if (!step.starts_with("frame")) {
      happen(step);
      continue;
    }
    tell(state.frameBegins());
    if (const size_t colon = step.find(':'); colon != std::string::npos) {
      std::string_view events = std::string_view(step).substr(colon + 1);
      for (size_t plus = events.find('+'); plus != std::string_view::npos; plus = events.find('+')) {
        happen(events.substr(0, plus));
        events.remove_prefix(plus + 1);
      }
      happen(events);
    }
    state.frameEventsDone();
    frames.push_back(away);
  }
  return frames;
}

class AwayStateStories : public testing::TestWithParam<Story> {};

TEST_P(AwayStateStories, EveryDepartureLeavesAtLeastOneFrameAway) {
  EXPECT_EQ(framesAsTold(GetParam()), GetParam().framesAway);
}

INSTANTIATE_TEST_SUITE_P(
    AwayState, AwayStateStories,
    testing::Values(
        Story{"AwayForSomeFrames",
              {"frame", "frame:away", "frame", "frame:back", "frame"},
              {false, true, true, false, false}},
        Story{"AwayAndBackBetweenTwoFrames", {"frame", "away", "back", "frame", "frame"}, {false, true, false}},
        Story{"AwayBetweenFramesBackInTheNextFramesEvents",
              {"frame", "away", "frame:back", "frame", "frame"},
              {false, true, false, false}},
        Story{"AwayAndBackInOneFramesEvents",
              {"frame", "frame:away+back", "frame", "frame"},
              {false, true, false, false}},
        Story{"BackRightAfterTheFrameThatRanAway", {"frame", "frame:away", "back", "frame"}, {false, true, false}},
        Story{"AwayAgainBeforeAWaitingReturnIsTold",
              {"frame", "away", "back", "away", "frame", "frame", "back", "frame"},
              {false, true, true, false}},
        Story{"BackTwiceOrAwayTwiceTellsOnce", {"away", "away", "frame", "back", "back", "frame"}, {true, false}}),
    [](const testing::TestParamInfo<Story>& info) { return std::string(info.param.name); });

TEST(AwayState, TellsEachChangeOnceAndNothingForARepeat) {
  AwayState state;
  EXPECT_EQ(state.cameBack(), std::nullopt) << "never away";
  EXPECT_EQ(state.wentAway(), true);
  EXPECT_EQ(state.wentAway(), std::nullopt);
  EXPECT_EQ(state.cameBack(), std::nullopt) << "no frame has run away yet";
  EXPECT_TRUE(state.away());
  EXPECT_EQ(state.frameBegins(), std::nullopt) << "the first frame since runs away";
  state.frameEventsDone();
  EXPECT_EQ(state.frameBegins(), false) << "the waiting return, before the next frame";
  EXPECT_FALSE(state.away());
  EXPECT_EQ(state.frameBegins(), std::nullopt);
}

}  // namespace
