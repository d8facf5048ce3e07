// The broken ring's clean-up.
#include "boosters/broken_ring_controller.h"

#include <string>

#include "engine/world.h"
#include "vocabulary/scene_names.h"

namespace boosters {

// Runs its whole job once, from Awake. The player handles must be filled first, because
// EliminateAllRings passes them on to playerCamera and undoSlowMotion.
void BrokenRingController::Awake() {
  const PlayerLookup found = lookUpPlayer();
  playerManager = found.playerManager;
  playerRB = found.playerRB;
  playerAnim = found.playerAnim;
  EliminateAllRings();
}

void BrokenRingController::EliminateAllRings() {
  engine::World& world = gameObject().world();
  // Numbering starts at 1 and includes kRingCount; a ring no longer found by its name is skipped.
  for (int n = 1; n <= names::kRingCount; ++n) {
    if (auto* ring = world.findByName(std::string(names::kRingPrefix) + std::to_string(n))) world.destroy(*ring);
  }
  if (auto* camera = playerCamera(playerManager)) {
    camera->isZooming = false;
    camera->isFollowing = true;
  }
  undoSlowMotion({playerManager, playerRB, playerAnim});
  world.destroy(gameObject(), kLifetime);
}

}  // namespace boosters
