// Recording a run for --record: each frame it notes the frame's real seconds, what the finger, the keys
// and the typing did, as the game read them, whoever played them (the mouse, a finger on the screen, the
// keyboard, the autoplayer), and whether the game went away or came back before it. Installed after the
// input, so it sees each frame's input once it has been read.
//
// What it records, --replay plays: a start that no replay file could carry is refused before the run begins
// (unrecordableStart), a run that grows past what a replay holds is said in the log the frame it does, and
// the file is not written then (writeReplayFile checks what it writes against the reader).
#pragma once

#include "app/replay_file.h"
#include "engine/frame_system.h"

namespace engine {
class World;
}

namespace app {

class ReplayRecorder : public engine::FrameSystem {
 public:
  // `start` holds what the run starts from: the seed, the store, the developer aids and the button script.
  ReplayRecorder(const engine::World& world, Replay start) : world_(world), replay_(std::move(start)) {}

  void readInput(float unscaledDeltaTime) override;
  // A button pressed by name from outside the frame (the match runner's answers to the menus), kept as a
  // press of the frame to come, where a replay's button script presses it.
  void notePress(std::string button);

  // What has been recorded so far; the caller adds the end state. A press scripted for a frame the run has
  // not reached never happened, and is left out.
  Replay replay() const;

 private:
  const engine::World& world_;
  Replay replay_;
  // The finger as last kept: a change is kept when it differs from this in what the game reads.
  FingerChange finger_;
  bool paused_ = false;
  bool toldTooLong_ = false;
};

// The start of a recording of this run: its seed, developer aids, scripted presses and the store as it is.
Replay recordingStart(const Options& options, std::uint32_t seed);

// Why a run from `start` (of options.frames frames, or, in a window that runs until closed, as long as its
// presses reach) could not be recorded so that --replay plays it; nothing when it can.
std::optional<std::string> unrecordableStart(const Replay& start, std::optional<int> frames);

ReplayRecorder& installReplayRecorder(engine::World& world, Replay start);

}  // namespace app
