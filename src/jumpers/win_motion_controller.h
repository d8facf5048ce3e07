// WinMotionController: how a jumper leaves the see-saw when the match ends. A failed jumper is thrown off
// on its carrier body and falls; any other makes its victory leap along a parabola and turns to face away.
#pragma once

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace jumpers {

class WinMotionController : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Rigidbody> rb;       // (scene) the character's own body, destroyed at the start
  engine::Handle<engine::GameObject> jumper;  // (scene) the carrier body, hidden until a throw
  float smooth = 1.0f;                        // (scene) rate of the victory turn
  engine::Handle<engine::Animator> anim;      // (scene)
  // (scene) the AI's only: its decisions (jumpers/ai_decisions.h), switched off as the match ends
  engine::Handle<engine::Behaviour> aiBehaviourController;
  engine::Handle<engine::CapsuleCollider> capsuleCollider;           // (scene)
  engine::Handle<engine::SphereCollider> sphereCollider;             // (scene)
  engine::Vector3 failJumpForce{0.0f};  // (scene) impulse on the carrier when a failed jumper is thrown

  void Start() override;
  void FixedUpdate() override;

  bool rotating() const { return isRotate; }

 private:
  bool Failed() const;
  void ThrowOff();
  void LeapAway();

  bool isRotate = false;
};

}  // namespace jumpers
