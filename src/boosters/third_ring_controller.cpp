// The shown score of a ring pass.
#include "boosters/third_ring_controller.h"

#include "boosters/booster_links.h"
#include "engine/physics/collider.h"
#include "vocabulary/scene_names.h"

namespace boosters {

void ThirdRingController::Awake() {
  playerManager = lookUpPlayer().playerManager;
  aiManager = lookUpAI();
}

void ThirdRingController::OnTriggerEnter(const engine::Collider& other) {
  // A jumper's body, head and forearm each enter the opening: the pass shows once.
  if (isCounted) return;
  isCounted = true;
  if (other.transform().root()->gameObject().tag == names::kAITag) {
    if (auto* ai = aiManager.get()) {
      ai->aiScore += kShownBonus;
      showAIScore(ai->aiScore);
    }
    return;
  }
  if (auto* player = playerManager.get()) {
    player->playerScore += kShownBonus;
    showPlayerScore(player->playerScore);
  }
}

}  // namespace boosters
