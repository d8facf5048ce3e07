// What a behaviour learns about the other side of a contact in OnCollisionEnter/Exit: the landing on the
// see-saw, the hit of the flying saw.
#pragma once

#include "engine/math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
  Collider& collider;    // the other collider
  Rigidbody* rigidbody;  // the body the other collider moves with; nullptr when it is static
  // The other side's velocity minus this side's, in m/s: at the start of the step that made the contact
  // for Enter, after the step that ended it for Exit.
  Vector3 relativeVelocity;

  // The other body's object, or the other collider's own object when it is static.
  GameObject& gameObject() const;
  Transform& transform() const;
};

}  // namespace engine
