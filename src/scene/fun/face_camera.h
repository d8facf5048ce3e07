// FaceCamera: keeps a fun figure turned to the audience whichever lane it is in and however the jumper under
// it is turned (the penguin, the dancing twins, the wizard's circle). The side camera looks along +z, so
// facing it means the figure's front (+z as built) points along −z; only the turn is set, not the place.
#pragma once

#include "engine/behaviour.h"

namespace scene {

class FaceCamera : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  void OnEnable() override;
  // After the animation phase, so a jumper turned by the act this frame does not turn the figure with it.
  void LateUpdate() override;

 private:
  void face();
};

}  // namespace scene
