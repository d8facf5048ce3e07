// The fly saw's approach and contact.
#include "boosters/fly_saw_controller.h"

#include "boosters/scene_names.h"
#include "engine/world.h"
#include "game_flow/settings_keys.h"

namespace boosters {
namespace {

// Looks for a jumper above the saw and, once one is found, zooms the camera out and starts the
// slow motion. The collision handler undoes both without asking whether the approach was ever
// seen, then finishes the tutorial step and schedules the saw's removal. Both paths rely on the
// handles that Awake fills in.
constexpr std::string_view kLandHint = "Land On Airboard Text";

}  // namespace

void FlySawController::Awake() {
  const PlayerLookup found = lookUpPlayer();
  playerManager = found.playerManager;
  playerRB = found.playerRB;
  playerAnim = found.playerAnim;
}

void FlySawController::Update() {
  // Nothing in this class clears the flag, so a saw starts the slow motion at most once and casts
  // no more rays afterwards.
  if (isSlowDown) return;
  if (!jumperAbove(transform(), kApproachRay, objectHit, names::kPlayer, names::kAITag)) return;
  if (auto* camera = playerCamera(playerManager)) {
    camera->isFollowing = false;
    camera->isZooming = true;
    camera->zoom = presentation::CameraScript::kZoomOut;
  }
  isSlowDown = true;
  doSlowMotion({playerManager, playerRB, playerAnim});
}

void FlySawController::OnCollisionEnter(const engine::Collision& /*collision*/) {
  undoSlowMotion({playerManager, playerRB, playerAnim});
  if (auto* camera = playerCamera(playerManager)) {
    camera->isFollowing = true;
    camera->isZooming = false;
    camera->zoom = presentation::CameraScript::kZoomNormal;
  }
  if (auto* board = anim.get()) board->Play(kBounceClip);
  if (auto* player = playerManager.get()) player->setEnabled(true);
  hideHint(kLandHint);
  keys::write(keys::TUTORIAL_5, 1);
  gameObject().world().destroy(gameObject(), kEndDelay);
}

}  // namespace boosters
