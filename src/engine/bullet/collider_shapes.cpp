// Box, sphere and capsule colliders as Bullet shapes.
#include "engine/bullet/collider_shapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/bullet/bullet_math.h"
#include "engine/transform.h"

namespace engine {
namespace {

// No shape is thinner than this, in metres: a zero size would make Bullet divide by zero.
constexpr float kThinnest = 0.001f;
// Bullet keeps a box's margin inside its extents; thin boxes need a smaller margin than the usual 4 cm.
constexpr float kBoxMargin = 0.04f;

// The value indexes a vector's components, so it has to lie in 0 to 2.
int index(Axis axis) { return static_cast<int>(axis); }

}  // namespace

bool ShapeKey::matches(const ShapeKey& other) const {
  if (kind != other.kind || axis != other.axis) return false;
  for (int i = 0; i < 3; ++i) {
    const float scale = std::max(std::abs(dimensions[i]), std::abs(other.dimensions[i]));
    if (std::abs(dimensions[i] - other.dimensions[i]) > 1e-4f * std::max(scale, 1.0f)) return false;
  }
  return true;
}

// Lengths carry no sign, so a mirrored object gets a positive scale.
Vector3 worldScaleOf(const Matrix4& matrix) {
  return {glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])), glm::length(Vector3(matrix[2]))};
}

ShapeKey shapeKeyOf(const Collider& collider, const Vector3& worldScale) {
  ShapeKey key;
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    key.kind = ShapeKey::Kind::Box;
    key.dimensions = glm::max(0.5f * glm::abs(box->size) * worldScale, Vector3(kThinnest));
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    key.kind = ShapeKey::Kind::Sphere;
    // A sphere cannot become an ellipsoid, so the largest axis scale decides: radius 0.5 at scale
    // (1, 3, 2) gives 1.5.
    const float largest = std::max({worldScale.x, worldScale.y, worldScale.z});
    key.dimensions.x = std::max(std::abs(sphere->radius) * largest, kThinnest);
  } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    key.kind = ShapeKey::Kind::Capsule;
    key.axis = capsule->direction;
    const int along = index(capsule->direction);
    // The modulo picks the two axes other than the capsule's own: for along = 1 these are 2 and 0.
    const float across = std::max(worldScale[(along + 1) % 3], worldScale[(along + 2) % 3]);
    const float radius = std::max(std::abs(capsule->radius) * across, kThinnest);
    key.dimensions.x = radius;
    // Height includes both round ends. Radius 0.5 and height 2 at scale (1, 3, 1) along Y leave 6
    // - 1 = 5 for the cylinder; a height below the diameter leaves 0, a plain ball.
    key.dimensions.y = std::max(std::abs(capsule->height) * worldScale[along] - 2.0f * radius, 0.0f);
  }
  return key;
}

std::unique_ptr<btCollisionShape> buildShape(const ShapeKey& key) {
  switch (key.kind) {
    case ShapeKey::Kind::Box: {
      auto box = std::make_unique<btBoxShape>(toBullet(key.dimensions));
      const float thinnest = std::min({key.dimensions.x, key.dimensions.y, key.dimensions.z});
      // A thinnest half extent of 0.05 gives a margin of 0.0125; from 0.16 upwards the usual 0.04
      // applies.
      box->setMargin(std::min(kBoxMargin, 0.25f * thinnest));
      return box;
    }
    case ShapeKey::Kind::Sphere:
      return std::make_unique<btSphereShape>(key.dimensions.x);
    case ShapeKey::Kind::Capsule:
      // Bullet's capsule height is the cylinder between the two round ends.
      switch (key.axis) {
        case Axis::X:
          return std::make_unique<btCapsuleShapeX>(key.dimensions.x, key.dimensions.y);
        case Axis::Y:
          return std::make_unique<btCapsuleShape>(key.dimensions.x, key.dimensions.y);
        case Axis::Z:
          return std::make_unique<btCapsuleShapeZ>(key.dimensions.x, key.dimensions.y);
      }
  }
  return nullptr;
}

}  // namespace engine
