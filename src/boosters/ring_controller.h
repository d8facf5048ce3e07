// RingController and RingControllerV2: a single ring of a ring group. Anything that touches the ring's rim
// breaks it: the ring is replaced by its broken twin, and time and camera go back to normal. The second
// form leaves the broken twin inside the group, so the group's next counted pass ends it without a bonus.
#pragma once

#include "boosters/booster_links.h"
#include "engine/behaviour.h"
#include "engine/world.h"

namespace boosters {

class RingController : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::ObjectTemplate brokenRingPrefab;  // (scene)
  bool isBroken = false;
  engine::Handle<engine::Rigidbody> playerRB;
  engine::Handle<jumpers::PlayerManager> playerManager;
  engine::Handle<engine::Animator> playerAnim;

  void Awake() override;
  void OnTriggerEnter(const engine::Collider& other) override;
  void SpawnBrokenRing();

 protected:
  // Where the broken twin goes: the top of the scene here, the group for the second form.
  virtual engine::Transform* brokenRingParent() { return nullptr; }
};

class RingControllerV2 : public RingController {
 public:
  using RingController::RingController;

 protected:
  engine::Transform* brokenRingParent() override { return transform().parent(); }
};

}  // namespace boosters
