// The fly saw's approach and contact.
#include "boosters/fly_saw_controller.h"

#include "engine/world.h"
#include "vocabulary/scene_names.h"
#include "vocabulary/settings_keys.h"
#include "vocabulary/sound_names.h"

namespace boosters {
namespace {

// Update casts a ray each frame until a jumper shows above the saw, then pulls the camera back,
// slows time and starts the whirr. OnCollisionEnter undoes all three, plays the bounce and
// schedules the saw's destruction. The flag whirring_ ties the two ends together, so that
// whichever of contact and OnDestroy comes first stops the sound.
constexpr std::string_view kLandHint = "Land On Airboard Text";

}  // namespace

void FlySawController::Awake() {
  const PlayerLookup found = lookUpPlayer();
  playerManager = found.playerManager;
  playerRB = found.playerRB;
  playerAnim = found.playerAnim;
}

void FlySawController::Update() {
  // Nothing here clears this flag again, so the approach runs once per saw and the ray is no
  // longer cast afterwards.
  if (isSlowDown) return;
  if (!jumperAbove(transform(), kApproachRay, objectHit, names::kPlayer, names::kAITag)) return;
  if (auto* camera = playerCamera(playerManager)) {
    camera->isFollowing = false;
    camera->isZooming = true;
    camera->zoom = presentation::CameraScript::kZoomOut;
  }
  isSlowDown = true;
  doSlowMotion({playerManager, playerRB, playerAnim});
  playSound(presentation::sound_names::kSawWhirr);
  whirring_ = true;
}

// Needs no earlier approach: time, camera and hint are reset on any contact.
void FlySawController::OnCollisionEnter(const engine::Collision& /*collision*/) {
  // The whirr is the approach: it ends at the contact, a landing or a hit (the jumper sounds the hit).
  if (whirring_) stopSound(presentation::sound_names::kSawWhirr);
  whirring_ = false;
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

void FlySawController::OnDestroy() {
  // After a contact the flag is already false, so the delayed destruction does not stop the sound
  // a second time.
  if (whirring_) stopSound(presentation::sound_names::kSawWhirr);
}

}  // namespace boosters
