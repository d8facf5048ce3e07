// The end-of-match motion: the failed jumper's throw, the other's victory leap and turn.
#include "jumpers/win_motion_controller.h"

#include "engine/animation/parabola_controller.h"
#include "engine/world.h"
#include "jumpers/ai_manager.h"
#include "jumpers/move_catalogue.h"
#include "jumpers/player_manager.h"
#include "vocabulary/scene_names.h"

namespace jumpers {
namespace {

// Where the thrown character hangs from its carrier (local units).
const engine::Vector3 kOnCarrier{0.0f, -0.5f, 0.0f};
// The turn's goal: the quaternion x 0, y 120, z 0, w 0, normalised, a half turn about the vertical. It is
// normalised before blending, so `smooth` alone sets the pace: blended raw, its length of 120 would
// outweigh the current rotation and snap the turn through in a step or two.
const engine::Quaternion kFacingAway = glm::normalize(engine::Quaternion(0.0f, 0.0f, 120.0f, 0.0f));

}  // namespace

bool WinMotionController::Failed() const {
  if (gameObject().name == "Player") {
    const auto* player = gameObject().getComponent<PlayerManager>();
    return player != nullptr && player->isFailed;
  }
  if (gameObject().name == boosters::names::kAIObject) {
    const auto* ai = gameObject().getComponent<AIManager>();
    return ai != nullptr && ai->isFailed;
  }
  return false;
}

void WinMotionController::Start() {
  if (Failed()) {
    ThrowOff();
  } else {
    LeapAway();
  }
}

void WinMotionController::ThrowOff() {
  if (auto* capsule = capsuleCollider.get()) capsule->setEnabled(false);
  if (auto* sphere = sphereCollider.get()) sphere->setEnabled(false);
  if (auto* decisions = aiBehaviourController.get()) decisions->setEnabled(false);
  engine::World& world = engine::World::current();
  if (auto* body = rb.get()) world.destroy(*body);
  auto* carrier = jumper.get();
  if (carrier != nullptr) {
    transform().setParent(&carrier->transform(), false);
    transform().localPosition = kOnCarrier;
    carrier->setActive(true);
    if (auto* carrierBody = carrier->getComponent<engine::Rigidbody>())
      carrierBody->addForce(failJumpForce, engine::ForceMode::Impulse);
  }
  if (auto* animator = anim.get()) animator->Play(states::kSeeSawFail);
}

void WinMotionController::LeapAway() {
  auto* animator = anim.get();
  if (animator != nullptr) animator->Play(states::kJump);
  if (auto* capsule = capsuleCollider.get()) capsule->setEnabled(false);
  if (auto* sphere = sphereCollider.get()) sphere->setEnabled(false);
  if (auto* decisions = aiBehaviourController.get()) decisions->setEnabled(false);
  if (auto* body = rb.get()) engine::World::current().destroy(*body);
  if (auto* path = gameObject().getComponent<engine::ParabolaController>()) path->FollowParabola();
  if (animator != nullptr) animator->Play(states::kWin);
  isRotate = true;
}

void WinMotionController::FixedUpdate() {
  if (!isRotate) return;
  const float factor = glm::clamp(smooth * 10.0f * engine::World::current().time.fixedDeltaTime, 0.0f, 1.0f);
  const engine::Quaternion from = transform().rotation();
  // Towards the nearer of the two signs of the goal, as a normalised linear blend does.
  const engine::Quaternion goal = glm::dot(from, kFacingAway) < 0.0f ? -kFacingAway : kFacingAway;
  transform().setRotation(glm::normalize(from * (1.0f - factor) + goal * factor));
}

}  // namespace jumpers
