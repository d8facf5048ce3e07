// The physics the game asks for by name: global gravity, ray tests that look for a jumper, and installing
// the simulation into a world.
#pragma once

#include <optional>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class Collider;
class World;

struct RaycastHit {
  Vector3 point;   // world space
  Vector3 normal;  // of the surface hit, unit length
  float distance;  // metres from the ray's origin
  Handle<Collider> collider;
};

class Physics {
 public:
  // Rays are never longer than this, in metres.
  static constexpr float kMaxRayLength = 10000.0f;

  // m/s², for every body with useGravity; (0, -9.81, 0) unless set. Read at the start of every step.
  static Vector3 gravity();
  static void setGravity(const Vector3& metresPerSecondSquared);

  // The first solid collider along the ray from `origin` in `direction` (any length) within `maxDistance`
  // metres. Trigger volumes are passed through; a collider around the origin is not reported. Sees the
  // colliders as they are now (enabled, active, placed by their transforms).
  static std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance = kMaxRayLength);
};

// Gives the world its rigid-body simulation: one step of fixedDeltaTime per physics step, then the contact
// and trigger notifications. Call once per world, before its first frame.
void installPhysics(World& world);

}  // namespace engine
