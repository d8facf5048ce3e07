// BrokenRingController: the broken twin of a ring. As it appears it clears the group's remaining rings,
// puts the camera back to following and time back to normal, and goes itself two seconds later.
#pragma once

#include "boosters/booster_links.h"
#include "engine/behaviour.h"

namespace boosters {

class BrokenRingController : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // Seconds of scaled time the pieces fly before they go.
  static constexpr float kLifetime = 2.0f;

  engine::Handle<engine::Rigidbody> playerRB;
  engine::Handle<jumpers::PlayerManager> playerManager;
  engine::Handle<engine::Animator> playerAnim;

  void Awake() override;
  void EliminateAllRings();
};

}  // namespace boosters
