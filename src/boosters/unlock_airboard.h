// UnlockAirboard: the air board of the unlock showcase; it bounces whenever the showcase character lands on it.
#pragma once

#include "engine/animation/animation.h"
#include "engine/behaviour.h"

namespace boosters {

class UnlockAirboard : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Animation> anim;  // (scene) holds the bounce, "Take 001"

  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace boosters
