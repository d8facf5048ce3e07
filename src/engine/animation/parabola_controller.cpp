// The flight: a quadratic through the three path points, parted by horizontal distance, so the object
// crosses the ground at a steady pace while its height follows a parabola, as a thrown body does.
#include "engine/animation/parabola_controller.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {
namespace {

// Segments used to measure the path's length when the flight's duration comes from a speed.
constexpr int kLengthSegments = 32;
// Keeps the peak off the ends of the flight, where the quadratic through three points would blow up.
constexpr float kPeakMargin = 0.05f;

float horizontalDistance(const Vector3& a, const Vector3& b) { return glm::length(Vector2(b.x - a.x, b.z - a.z)); }

}  // namespace

void ParabolaController::FollowParabola() {
  GameObject* root = parabolaRoot.get();
  if (!root || root->transform().childCount() < 3) {
    Log::debug("ParabolaController on \"" + gameObject().name + "\" needs a path root with three points");
    animating_ = false;
    return;
  }
  start_ = root->transform().child(0)->position();
  peak_ = root->transform().child(1)->position();
  end_ = root->transform().child(2)->position();
  const float rise = horizontalDistance(start_, peak_);
  const float fall = horizontalDistance(peak_, end_);
  peakAt_ = rise + fall > 1e-4f ? std::clamp(rise / (rise + fall), kPeakMargin, 1.0f - kPeakMargin) : 0.5f;

  flightSeconds_ = duration;
  if (flightSeconds_ <= 0.0f) {
    float length = 0.0f;
    for (int i = 0; i < kLengthSegments; ++i) {
      length += glm::length(pointAt(static_cast<float>(i + 1) / kLengthSegments) -
                            pointAt(static_cast<float>(i) / kLengthSegments));
    }
    flightSeconds_ = speed > 0.0f ? length / speed : 0.0f;
  }
  progress_ = 0.0f;
  animating_ = true;
  transform().setPosition(start_);
}

Vector3 ParabolaController::pointAt(float t) const {
  // Lagrange's quadratic through (0, start), (peakAt_, peak), (1, end).
  const float m = peakAt_;
  const float toStart = (t - m) * (t - 1.0f) / m;
  const float toPeak = t * (t - 1.0f) / (m * (m - 1.0f));
  const float toEnd = t * (t - m) / (1.0f - m);
  return start_ * toStart + peak_ * toPeak + end_ * toEnd;
}

void ParabolaController::advance(float deltaTime, float /*unscaledDeltaTime*/) {
  if (!animating_) return;
  progress_ = flightSeconds_ > 0.0f ? std::min(1.0f, progress_ + deltaTime / flightSeconds_) : 1.0f;
  if (progress_ >= 1.0f) {
    transform().setPosition(end_);
    animating_ = false;
    return;
  }
  transform().setPosition(pointAt(progress_));
}

}  // namespace engine
