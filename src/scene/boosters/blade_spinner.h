// BladeSpinner: turns a part about its own vertical axis in scaled time (the fly saw's blade), so slow
// motion slows it and a frozen game freezes it.
#pragma once

#include "engine/behaviour.h"

namespace scene {

class BladeSpinner : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  float degreesPerSecond = 720.0f;

  void Update() override;
};

}  // namespace scene
