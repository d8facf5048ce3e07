// The cloud's life: an eased swell, a long shrink, a steady drift.
#include "scene/fun/puff_swell.h"

#include <algorithm>

#include "engine/transform.h"
#include "engine/world.h"

namespace scene {

void PuffSwell::Awake() {
  balls_.clear();
  for (const engine::Transform* ball : transform().children())
    balls_.push_back({ball->localPosition, ball->localScale});
  pose();
}

void PuffSwell::Update() {
  seconds_ += gameObject().world().time.deltaTime;
  pose();
}

void PuffSwell::pose() {
  const float grown = std::clamp(seconds_ / growSeconds, 0.0f, 1.0f);
  const float left = std::clamp((lifeSeconds - seconds_) / (lifeSeconds - growSeconds), 0.0f, 1.0f);
  // Out fast and settling (ease out), then away slowly until the very end.
  const float size = (1.0f - (1.0f - grown) * (1.0f - grown)) * left;
  const auto& children = transform().children();
  for (size_t i = 0; i < children.size() && i < balls_.size(); ++i) {
    const Ball& ball = balls_[i];
    const engine::Vector3 out = glm::length(ball.start) > 1e-4f ? glm::normalize(ball.start) : engine::Vector3(0.0f);
    children[i]->localPosition = ball.start + (out * drift + engine::Vector3(0.0f, rise, 0.0f)) * seconds_;
    children[i]->localScale = ball.size * size;
  }
}

}  // namespace scene
