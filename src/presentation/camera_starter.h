// CameraStarter: a trigger volume that switches the camera behaviour on when a jumper passes into it.
#pragma once

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "presentation/camera_script.h"

namespace presentation {

class CameraStarter : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // The rig's forearm collider brushes the volume on its own; it must not count as the jumper entering.
  static constexpr const char* kIgnoredColliderName = "Base HumanRForearm";

  engine::Handle<CameraScript> cameraScript;
  int counter = 0;

  void OnTriggerEnter(const engine::Collider& other) override;
};

}  // namespace presentation
