// Keeping a jumper on its lane.
#include "scene/jumpers/lane_keeper.h"

#include "engine/transform.h"

namespace scene {

void LaneKeeper::FixedUpdate() {
  engine::Rigidbody* held = body.get();
  // A kinematic body is placed by the game (the loser on its end mark), not by the physics.
  if (held == nullptr || held->isKinematic) return;
  const engine::Vector3 velocity = held->velocity();
  if (velocity.x != 0.0f || velocity.z != 0.0f) held->setVelocity({0.0f, velocity.y, 0.0f});
  const engine::Vector3 at = transform().position();
  if (at.x != lane.x || at.z != lane.y) transform().setPosition({lane.x, at.y, lane.y});
}

}  // namespace scene
