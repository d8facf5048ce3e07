// Every other entry into the volume switches the camera on; it never switches it off.
#include "presentation/camera_starter.h"

#include "engine/physics/collider.h"

namespace presentation {

void CameraStarter::OnTriggerEnter(const engine::Collider& other) {
  if (other.gameObject().name == kIgnoredColliderName) return;
  if (counter == 1) {
    counter = 0;
    return;
  }
  if (auto* script = cameraScript.get()) script->setEnabled(true);
  ++counter;
}

}  // namespace presentation
