// A replay's going away and coming back, played back: the game is told it pauses or resumes at the start of
// the frame it did when the run was recorded, whatever the window's own focus does meanwhile.
#pragma once

#include <vector>

#include "app/replay_file.h"
#include "engine/frame_system.h"

namespace engine {
class World;
}

namespace app {

class ReplayedPauses : public engine::FrameSystem {
 public:
  ReplayedPauses(engine::World& world, std::vector<PauseChange> pauses) : world_(world), pauses_(std::move(pauses)) {}

  void readInput(float unscaledDeltaTime) override;

 private:
  engine::World& world_;
  std::vector<PauseChange> pauses_;
  size_t next_ = 0;
};

void installReplayedPauses(engine::World& world, std::vector<PauseChange> pauses);

}  // namespace app
