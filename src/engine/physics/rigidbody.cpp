// Rigid bodies: the state the game changes between steps, which the simulation takes over at the next step.
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/physics/physics_registry.h"

namespace engine {

Rigidbody::Rigidbody(GameObject& owner) : Component(owner) { physics_registry::enrol(*this); }

Rigidbody::~Rigidbody() { physics_registry::leave(*this); }

void Rigidbody::setVelocity(const Vector3& metresPerSecond) {
  state_.velocity = metresPerSecond;
  state_.velocityChanged = true;
}

void Rigidbody::setAngularVelocity(const Vector3& radiansPerSecond) {
  state_.angularVelocity = radiansPerSecond;
  state_.velocityChanged = true;
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
  if (isKinematic) return;
  if (mode == ForceMode::Force) {
    state_.force += force;
  } else {
    setVelocity(state_.velocity + force / std::max(mass, kMinimumMass));
  }
}

}  // namespace engine
