// CameraRotator: spins its object about its own up axis, for slowly turning scenery.
#pragma once

#include "engine/behaviour.h"

namespace presentation {

class CameraRotator : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  float speed = 10.0f;  // degrees per second

  void FixedUpdate() override;
};

}  // namespace presentation
