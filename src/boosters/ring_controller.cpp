// A ring that breaks at the first touch.
#include "boosters/ring_controller.h"

#include "vocabulary/scene_names.h"
#include "vocabulary/sound_names.h"

namespace boosters {

void RingController::Awake() {
  const PlayerLookup found = lookUpPlayer();
  playerManager = found.playerManager;
  playerRB = found.playerRB;
  playerAnim = found.playerAnim;
}

void RingController::OnTriggerEnter(const engine::Collider& /*other*/) {
  // A jumper's body and forearm may both touch in one frame: the ring breaks once.
  if (isBroken) return;
  SpawnBrokenRing();
  isBroken = true;
}

void RingController::SpawnBrokenRing() {
  playSound(presentation::sound_names::kRingBreak);
  engine::World& world = gameObject().world();
  if (brokenRingPrefab) {
    engine::GameObject& broken =
        world.instantiate(brokenRingPrefab, transform().position(), engine::identityRotation(), brokenRingParent());
    broken.name = std::string(names::kBrokenRing);
  }
  if (auto* camera = playerCamera(playerManager)) camera->SwitchToNormal();
  undoSlowMotion({playerManager, playerRB, playerAnim});
  world.destroy(gameObject());
}

}  // namespace boosters
