// The parabolic path follower: flies its object along a parabola through the three points of a path
// configured in the scene (the victory leap at the end of a match, the developer's jump tester).
#pragma once

#include "engine/animation/animation_system.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class ParabolaController : public AnimatedBehaviour {
 public:
  using AnimatedBehaviour::AnimatedBehaviour;

  // Its first three children are the start, the peak and the end point (their world positions, taken
  // when a flight starts, so the path may move with the object it launches).
  Handle<GameObject> parabolaRoot;
  // Seconds of scaled time for the whole flight; 0: as long as the path's length at `speed`.
  float duration = 0.0f;
  float speed = 5.0f;  // metres per second along the path, used when `duration` is 0

  // Starts a flight from the start point (again from the start if one is under way).
  void FollowParabola();
  bool isAnimating() const { return animating_; }
  // Ends the flight where the object is.
  void StopFollow() { animating_ = false; }

  // The point of the flight at progress t (0 the start, 1 the end).
  Vector3 pointAt(float t) const;

 private:
  void advance(float deltaTime, float unscaledDeltaTime) override;

  Vector3 start_{0.0f};
  Vector3 peak_{0.0f};
  Vector3 end_{0.0f};
  float peakAt_ = 0.5f;  // progress at which the flight passes the peak
  float flightSeconds_ = 0.0f;
  float progress_ = 0.0f;  // 0..1
  bool animating_ = false;
};

}  // namespace engine
