// Playing a replay's pauses back.
#include "app/replayed_pauses.h"

#include <memory>

#include "engine/world.h"

namespace app {

void ReplayedPauses::readInput(float /*unscaledDeltaTime*/) {
  // Entries must be in frame order: one whose frame is already past never matches, and next_ stays
  // on it, so no later pause would be played.
  while (next_ < pauses_.size() && pauses_[next_].frame == world_.time.frameCount) {
    world_.applicationPause(pauses_[next_++].paused);
  }
}

void installReplayedPauses(engine::World& world, std::vector<PauseChange> pauses) {
  world.addSystem(std::make_unique<ReplayedPauses>(world, std::move(pauses)));
}

}  // namespace app
