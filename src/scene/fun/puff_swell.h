// PuffSwell: the balls of a cloud (the fart's puff, the poof of a transformation) swell from nothing to the
// size they were built with, drift away from the cloud's middle and shrink away again, in scaled time.
// Shrinking stands in for fading, which a solid shape cannot do on its own.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace scene {

class PuffSwell : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  float growSeconds = 0.2f;  // to full size
  float lifeSeconds = 1.0f;  // gone by then
  float drift = 0.5f;        // units per second, away from the middle
  float rise = 0.3f;         // units per second, upward (smoke climbs)

  void Awake() override;
  void Update() override;

 private:
  void pose();

  struct Ball {
    engine::Vector3 start;
    engine::Vector3 size;
  };
  std::vector<Ball> balls_;  // one per child, in the order of the children
  float seconds_ = 0.0f;
};

}  // namespace scene
