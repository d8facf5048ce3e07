// The swing: a sine about the axis, on top of the pose the part was built with.
#include "scene/fun/flapper.h"

#include <cmath>
#include <numbers>

#include "engine/transform.h"
#include "engine/world.h"

namespace scene {

void Flapper::Awake() {
  rest_ = transform().localRotation;
  pose();
}

void Flapper::Update() {
  seconds_ += gameObject().world().time.deltaTime;
  pose();
}

void Flapper::pose() {
  const float turn = 2.0f * std::numbers::pi_v<float> * (beatsPerSecond * seconds_ + phase);
  const float degrees = baseDegrees + amplitudeDegrees * std::sin(turn);
  transform().localRotation = rest_ * glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

}  // namespace scene
