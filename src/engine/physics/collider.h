// The shapes that touch: the see-saw, the jumpers' bodies and limbs, the boosters and their trigger volumes.
//
// Contract:
// - A collider belongs to the nearest Rigidbody on its object or an ancestor and moves with it (several
//   colliders make one compound body); with no Rigidbody above it, it is static (the game may still
//   move its transform).
// - Sizes are in the object's local units and scale with the object's world scale; `center` is a point
//   in the object's local space.
// - A trigger volume does not push: it reports OnTriggerEnter/Exit for every collider that comes to
//   overlap it and leaves it. Solid colliders report OnCollisionEnter/Exit per pair of colliders that
//   touch: a pair begins within 1 mm and ends once the two are more than 2 cm apart, so a body resting on
//   the rocking see-saw stays one contact. Two static colliders never report, nor two solids of which
//   neither belongs to a dynamic body. Each notification reaches the behaviours of the collider's object
//   and of its body's object, on both sides.
// - A trigger with sensesOnlyTriggers meets other triggers only.
// - A collider takes part only while it is enabled and its object is active in the hierarchy; switching
//   takes effect on the next step (or ray test). Leaving the simulation, by switching off, deactivation
//   or destruction, ends its contacts without OnCollisionExit or OnTriggerExit.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Rigidbody;

enum class Axis { X, Y, Z };

class Collider : public Component {
 public:
  ~Collider() override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // The body this collider moves with; nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

  bool isTrigger = false;
  // A trigger volume that notices other trigger volumes only, never solid colliders: a limb's sensor that
  // must feel a ring's rim but not the see-saw it stands on. Set before the collider first takes part.
  bool sensesOnlyTriggers = false;
  Vector3 center{0.0f};

 protected:
  explicit Collider(GameObject& owner);

 private:
  bool enabled_ = true;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(GameObject& owner) : Collider(owner) {}
  Vector3 size{1.0f};  // full edge lengths
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(GameObject& owner) : Collider(owner) {}
  float radius = 0.5f;
};

// A cylinder with round ends along `direction`; `height` is the whole length, ends included.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(GameObject& owner) : Collider(owner) {}
  float radius = 0.5f;
  float height = 2.0f;
  Axis direction = Axis::Y;
};

}  // namespace engine
