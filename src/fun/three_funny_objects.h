// ThreeFunnyObjects: sinks a group of funny objects steadily along its own down, one physics step at a time,
// so the objects drift past the falling jumper instead of waiting for it.
#pragma once

#include "engine/behaviour.h"

namespace fun {

class ThreeFunnyObjects : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  float speed = 0.0f;  // (scene) units per second of scaled time, against the object's own up axis

  void FixedUpdate() override;
};

}  // namespace fun
