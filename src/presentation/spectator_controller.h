// SpectatorController: one member of the crowd, who switches between three idle animations.
#pragma once

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace presentation {

class SpectatorController : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Animator> anim;

  const engine::CallTable& calls() const override;

  void Start() override;
  void LaunchNewSpect();
  void StartNewSpect();
};

}  // namespace presentation
