// The link between a world and its installed physics, and the Physics calls that go through it.
#include "engine/physics/physics_backend.h"

#include <unordered_map>

#include "engine/log.h"
#include "engine/physics/physics_registry.h"
#include "engine/world.h"

namespace engine {
namespace {

// Links each world to its physics backend and forwards the static Physics calls to the backend of
// the current world. A backend enters itself in the map on construction and takes itself out on
// destruction. Without one, gravity() returns this constant, setGravity() does nothing and
// raycast() finds nothing.
const Vector3 kStandardGravity{0.0f, -9.81f, 0.0f};

std::unordered_map<const World*, PhysicsBackend*>& installed() {
  static std::unordered_map<const World*, PhysicsBackend*> backends;
  return backends;
}

PhysicsBackend* currentPhysics() {
  World* world = World::currentOrNull();
  PhysicsBackend* physics = world ? PhysicsBackend::of(*world) : nullptr;
  // One flag for the whole process, so the line is logged once, whichever world lacks physics.
  static bool reported = false;
  if (!physics && !reported) {
    reported = true;
    Log::debug("No physics installed: gravity stays standard and ray tests hit nothing");
  }
  return physics;
}

}  // namespace

PhysicsBackend::PhysicsBackend(World& world) : world_(world) { installed()[&world] = this; }

PhysicsBackend::~PhysicsBackend() {
  auto found = installed().find(&world_);
  // If a newer backend has taken over the world's entry, the older one must leave it in place.
  if (found != installed().end() && found->second == this) installed().erase(found);
}

PhysicsBackend* PhysicsBackend::of(const World& world) {
  auto found = installed().find(&world);
  return found == installed().end() ? nullptr : found->second;
}

const std::vector<Rigidbody*>& PhysicsBackend::rigidbodies() const { return physics_registry::rigidbodies(world_); }

const std::vector<Collider*>& PhysicsBackend::colliders() const { return physics_registry::colliders(world_); }

Vector3 Physics::gravity() {
  PhysicsBackend* physics = currentPhysics();
  return physics ? physics->gravity : kStandardGravity;
}

void Physics::setGravity(const Vector3& metresPerSecondSquared) {
  if (PhysicsBackend* physics = currentPhysics()) physics->gravity = metresPerSecondSquared;
}

std::optional<RaycastHit> Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance) {
  const float length = glm::length(direction);
  // Negated comparisons also turn away NaN, and a zero direction never reaches the division below.
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
  PhysicsBackend* physics = currentPhysics();
  if (!physics) return std::nullopt;
  // A direction of (0, 0, -5) is passed on as (0, 0, -1).
  return physics->raycast(origin, direction / length, std::min(maxDistance, kMaxRayLength));
}

}  // namespace engine
