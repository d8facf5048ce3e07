// The Bullet shape of a collider at its object's world scale, and the key that says when to rebuild it.
#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "engine/physics/collider.h"

namespace engine {

class Transform;

struct ShapeKey {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vector3 dimensions{0.0f};  // metres. Box: half extents; sphere: (radius, -, -); capsule: (radius, cylinder length, -)
  Axis axis = Axis::Y;       // capsules only

  // Equal up to rounding, so a turning parent does not rebuild the shape every step.
  bool matches(const ShapeKey& other) const;
};

// The scale of the object in the world: the lengths of its matrix's axes.
Vector3 worldScaleOf(const Matrix4& localToWorld);
ShapeKey shapeKeyOf(const Collider& collider, const Vector3& worldScale);
std::unique_ptr<btCollisionShape> buildShape(const ShapeKey& key);

}  // namespace engine
