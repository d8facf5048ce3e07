// The finger is part of a run as the game read it: a press, a drag while held, a second touch coming and
// going, and the release are recorded at their frames, and a replay hands the game the same pointer, place
// and touches frame by frame. Where a finger hovers while up is read nowhere, and is not kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/replay_recorder.h"
#include "app/replayed_finger.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "support/test_world.h"

namespace {

// Journals, each frame, the pointer as the interface reads it.
class PointerJournal : public engine::Behaviour {
 public:
  PointerJournal(engine::GameObject& owner, std::vector<std::string>& journal) : Behaviour(owner), journal(journal) {}
  void Update() override {
    const engine::Input::Pointer pointer = engine::Input::interfacePointer();
    std::ostringstream line;
    line << gameObject().world().time.frameCount << (pointer.held ? " held" : " up");
    if (pointer.pressed) line << " pressed";
    if (pointer.released) line << " released";
    line << " at " << pointer.position.x << "," << pointer.position.y << " touches " << pointer.touches;
    journal.push_back(line.str());
  }

  std::vector<std::string>& journal;
};

// A hand that holds, drags, lays a second finger down and lifts it, lets go and hovers, one sample a frame.
class DraggingHand : public engine::InputSource {
 public:
  engine::InputSample sample(double /*realTime*/) override {
    ++frame_;
    engine::InputSample now;
    now.pointerHeld = frame_ >= 3 && frame_ < 12;
    // The second finger comes and goes while the first stands still.
    now.touchCount = now.pointerHeld ? (frame_ >= 8 && frame_ < 10 ? 2 : 1) : 0;
    // Dragged 10 pixels right and 5 up each frame up to frame 6, then held still; it hovers on after the
    // release.
    const float step = static_cast<float>(frame_ < 3 || frame_ >= 12 ? frame_ : std::min(frame_, 6));
    now.pointerPosition = {100.0f + 10.0f * step, 200.0f + 5.0f * step};
    return now;
  }

 private:
  int frame_ = 0;
};

class ReplayFingerTest : public testing_support::WorldTest {};

TEST_F(ReplayFingerTest, ADragAndASecondTouchAreRecordedAtTheirFramesAndPlayedBackAlike) {
  std::vector<std::string> recorded;
  world.createObject("Journal").addComponent<PointerJournal>(recorded);
  engine::Input::install(world, std::make_unique<DraggingHand>());
  const app::ReplayRecorder& recorder = app::installReplayRecorder(world, app::Replay{});
  runFrames(16);
  const app::Replay replay = recorder.replay();
  // Down at 3, a change at every frame of the drag, the second touch at 8 and lifted at 10, up at 12; none
  // while the finger stands still, nor for the hovering before and after.
  std::vector<int> frames;
  for (const app::FingerChange& change : replay.finger) frames.push_back(change.frame);
  EXPECT_EQ(frames, (std::vector<int>{3, 4, 5, 6, 8, 10, 12}));
  ASSERT_EQ(replay.finger.size(), 7u);
  EXPECT_EQ(replay.finger[3].position, engine::Vector2(160.0f, 230.0f));
  EXPECT_EQ(replay.finger[4].touches, 2);
  EXPECT_EQ(replay.finger[5].touches, 1);
  EXPECT_FALSE(replay.finger[6].held);
  EXPECT_EQ(replay.finger[6].position, engine::Vector2(220.0f, 260.0f)) << "the release is where the finger left";

  std::vector<std::string> replayed;
  engine::World replayWorld;
  replayWorld.createObject("Journal").addComponent<PointerJournal>(replayed);
  engine::Input::install(replayWorld, std::make_unique<app::ReplayedFinger>(replay));
  for (int frame = 0; frame < 16; ++frame) replayWorld.runFrame(1.0f / 60.0f);
  // Up, the finger's place is read nowhere: the replay keeps the place of its last change.
  const auto withoutHover = [](std::vector<std::string> journal) {
    for (std::string& line : journal) {
      if (line.find(" up at ") != std::string::npos) line = line.substr(0, line.find(" at "));
    }
    return journal;
  };
  EXPECT_EQ(withoutHover(replayed), withoutHover(recorded));
  EXPECT_EQ(replayed[11], recorded[11]) << "the release's own frame keeps its place";
}

}  // namespace
