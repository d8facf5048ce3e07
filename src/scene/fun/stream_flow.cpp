// Spacing the drops evenly along the arc and moving them on.
#include "scene/fun/stream_flow.h"

#include <cmath>

#include "engine/transform.h"
#include "engine/world.h"

namespace scene {

engine::Vector3 StreamFlow::pointAt(float t) const {
  return launch * t + engine::Vector3(0.0f, -0.5f * gravity * t * t, 0.0f);
}

void StreamFlow::Awake() { pose(); }

void StreamFlow::Update() {
  elapsed_ += gameObject().world().time.deltaTime;
  pose();
}

void StreamFlow::pose() {
  const auto& drops = transform().children();
  const float count = static_cast<float>(drops.size());
  for (size_t i = 0; i < drops.size(); ++i) {
    // Drops sit 1/count of the arc apart, and dropping the whole part sends one that passes the
    // end back to the origin. With 4 drops at 0.1 s, drop 1 is at 0.25 + 0.15 = 0.4, so 0.2 s of
    // flight.
    const float along = static_cast<float>(i) / count + elapsed_ * flowsPerSecond;
    drops[i]->localPosition = pointAt((along - std::floor(along)) * seconds);
  }
}

}  // namespace scene
