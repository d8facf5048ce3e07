// Turning scenery, one physics step at a time.
#include "presentation/camera_rotator.h"

#include "engine/world.h"

namespace presentation {

void CameraRotator::FixedUpdate() {
  transform().rotate({0.0f, speed * engine::World::current().time.deltaTime, 0.0f});
}

}  // namespace presentation
