// What a physics backend builds on: the world's bodies and colliders, the state a body shares with the
// simulation, and the contact tracker that turns touching pairs into the game's notifications.
// The backend is the world's frame system for physics; Physics reaches it through `of(world)`.
#pragma once

#include <optional>
#include <vector>

#include "engine/frame_system.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

class Collider;
class World;

class PhysicsBackend : public FrameSystem {
 public:
  explicit PhysicsBackend(World& world);  // becomes the world's physics
  ~PhysicsBackend() override;
  PhysicsBackend(const PhysicsBackend&) = delete;
  PhysicsBackend& operator=(const PhysicsBackend&) = delete;

  // The physics installed in `world`; nullptr when there is none.
  static PhysicsBackend* of(const World& world);

  // `direction` has unit length, 0 < maxDistance <= Physics::kMaxRayLength.
  virtual std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction, float maxDistance) = 0;

  Vector3 gravity{0.0f, -9.81f, 0.0f};  // m/s²

 protected:
  const std::vector<Rigidbody*>& rigidbodies() const;
  const std::vector<Collider*>& colliders() const;
  static Rigidbody::SimulationState& simulationState(Rigidbody& body) { return body.state_; }

 private:
  World& world_;
};

}  // namespace engine
