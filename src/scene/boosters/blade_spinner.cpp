// The spinning blade.
#include "scene/boosters/blade_spinner.h"

#include "engine/transform.h"
#include "engine/world.h"

namespace scene {

void BladeSpinner::Update() {
  // Degrees per second times the step's seconds: 720 over 0.02 s turns 14.4 degrees.
  transform().rotate({0.0f, degreesPerSecond * gameObject().world().time.deltaTime, 0.0f});
}

}  // namespace scene
