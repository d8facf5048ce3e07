// The ring group's exit: the player's approach and the timed end.
#include "boosters/ring_exit_detector.h"

#include "engine/world.h"
#include "vocabulary/scene_names.h"

namespace boosters {
namespace {

// A step of no length would never use up the time the physics owes: a frozen frame keeps the last step.
void setPhysicsStep(engine::Time& time, float seconds) {
  if (seconds > 0.0f) time.fixedDeltaTime = seconds;
}

}  // namespace

void RingExitDetector::Awake() {
  const PlayerLookup found = lookUpPlayer();
  playerManager = found.playerManager;
  playerRB = found.playerRB;
  playerAnim = found.playerAnim;
}

void RingExitDetector::Update() {
  if (isExited || isSlowDown) return;
  if (!jumperAbove(transform(), kApproachRay, objectHit, names::kPlayer, names::kPlayer)) return;
  if (auto* camera = playerCamera(playerManager)) {
    camera->isFollowing = false;
    camera->isZooming = true;
  }
  isSlowDown = true;
  doSlowMotion(player());
}

void RingExitDetector::OnTriggerExit(const engine::Collider& /*other*/) { StartCoroutine(StartTimer()); }

engine::Routine RingExitDetector::StartTimer() {
  auto wait = engine::seconds(kExitWait);
  co_await wait;
  if (auto* camera = playerCamera(playerManager)) {
    camera->isZooming = false;
    camera->isFollowing = true;
  }
  isExited = true;
  undoSlowMotion(player());
  if (engine::Transform* group = transform().parent()) gameObject().world().destroy(group->gameObject(), kEndDelay);
}

void RingExitDetector::DoSlowMotion() {
  engine::Time& time = gameObject().world().time;
  time.timeScale = slowDownFactor;
  setPhysicsStep(time, time.timeScale * kStepAtFullSpeed);
}

void RingExitDetector::ResetTime() {
  engine::Time& time = gameObject().world().time;
  time.timeScale = 1.0f;
  setPhysicsStep(time, time.deltaTime);
}

}  // namespace boosters
