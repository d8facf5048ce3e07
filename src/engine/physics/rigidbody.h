// A body the physics moves: the jumpers, the see-saw plank and anything that falls, bounces or is pushed.
//
// Contract:
// - Velocity is in m/s in world space, angular velocity in rad/s. A set velocity takes effect on the next
//   step; velocity() reads what the last step left (or what was set or added since).
// - addForce(F, Force): F in newtons acts during the next step only, Δv = F × step / mass.
//   addForce(F, Impulse): Δv = F / mass at once. Both are ignored while the body is kinematic.
// - mass (kg), drag (1/s), useGravity, isKinematic and freezeRotation are read at the start of every
//   step, so a switch takes effect on the next step. Drag scales the velocity by 1 / (1 + drag × step)
//   each step, before gravity and forces act; the simulation's own damping stays off (it clamps at 1 and
//   would stop a body dead for the drag 3 of the slow-motion approach).
// - A dynamic body's transform is written after every step; moving that transform teleports the body and
//   keeps its velocity. A kinematic body follows its transform, which the game moves, and pushes dynamic
//   bodies with the velocity of that motion. With freezeRotation the physics never turns the body.
// - The body's shape is every enabled collider on its object and on descendants without a Rigidbody of
//   their own; its centre of mass is the centre of their bounds. Bodies never sleep.
// - Remove it with World::destroy(component): its colliders then belong to the next Rigidbody up the
//   hierarchy, or become static.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

enum class ForceMode { Force, Impulse };

class Rigidbody : public Component {
 public:
  explicit Rigidbody(GameObject& owner);
  ~Rigidbody() override;

  Vector3 velocity() const { return state_.velocity; }
  void setVelocity(const Vector3& metresPerSecond);
  Vector3 angularVelocity() const { return state_.angularVelocity; }
  void setAngularVelocity(const Vector3& radiansPerSecond);
  void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);

  // A mass below this (kg) counts as this, so no body has an infinite inverse mass.
  static constexpr float kMinimumMass = 1e-4f;

  float mass = 1.0f;  // kg
  float drag = 0.0f;  // 1/s, zero or more
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;

 private:
  friend class PhysicsBackend;

  // What the body shares with the simulation between steps.
  struct SimulationState {
    Vector3 velocity{0.0f};
    Vector3 angularVelocity{0.0f};
    Vector3 force{0.0f};           // newtons, summed until the next step
    bool velocityChanged = false;  // set or added since the last step: the simulation takes it over
  };
  SimulationState state_;
};

}  // namespace engine
