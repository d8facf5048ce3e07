// Colliders: enrolment for the simulation and the body each one moves with.
#include "engine/physics/collider.h"

#include "engine/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_registry.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Keeps a collider listed in its world's registry from construction to destruction, and finds the
// body behind a collider or a contact.
Collider::Collider(GameObject& owner) : Component(owner) { physics_registry::enrol(*this); }

Collider::~Collider() { physics_registry::leave(*this); }

Rigidbody* Collider::attachedRigidbody() const {
  // The walk starts at the collider's own transform, so a body there wins over one on a parent.
  for (Transform* t = &transform(); t; t = t->parent()) {
    if (auto* body = t->gameObject().getComponent<Rigidbody>()) return body;
  }
  return nullptr;
}

GameObject& Collision::gameObject() const { return rigidbody ? rigidbody->gameObject() : collider.gameObject(); }

Transform& Collision::transform() const { return gameObject().transform(); }

}  // namespace engine
