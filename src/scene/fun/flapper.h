// Flapper: swings a part to and fro about one of its own axes, in scaled time: the wings' beat, the
// penguin's flippers, the cape's flutter and the balloon bobbing on its string.
#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"

namespace scene {

class Flapper : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Vector3 axis{0.0f, 0.0f, 1.0f};  // in the part's own frame as it was built
  float baseDegrees = 0.0f;                // the middle of the swing, from the built pose
  float amplitudeDegrees = 30.0f;          // each way from the middle
  float beatsPerSecond = 2.0f;
  float phase = 0.0f;  // 0 to 1 of a beat, so neighbouring parts can ripple one after another

  void Awake() override;
  void Update() override;

 private:
  void pose();

  engine::Quaternion rest_ = engine::identityRotation();
  float seconds_ = 0.0f;
};

}  // namespace scene
