// ShardScatter: the pieces of something broken (a ring, the fly saw) fly apart from its middle, spinning,
// and fall, in scaled time. The object's owner destroys it once the pieces have had their moment.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace scene {

class ShardScatter : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  float speed = 3.5f;    // units per second, away from the middle
  float lift = 2.0f;     // units per second, upward, on top
  float spin = 540.0f;   // degrees per second
  float gravity = 9.81f;

  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Vector3> velocities_;  // one per child, in the order of the children
};

}  // namespace scene
