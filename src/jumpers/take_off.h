// The take-off speed of a jump: the vertical speed at which a body without drag just reaches its height point.
#pragma once

#include <cmath>

#include "engine/physics/collision.h"

namespace jumpers {

// `rise` is the height point's height above the jumper (units), `gravityY` the vertical component of global
// gravity (negative when it pulls down). v = sqrt(2 g h). A height point that is not above the jumper, or
// gravity that does not pull down, would ask for the root of a negative number: the jumper then gets no
// upward speed at all and simply stays down.
inline float takeOffSpeed(float rise, float gravityY) {
  const float squared = rise * (-2.0f * gravityY);
  return squared > 0.0f ? std::sqrt(squared) : 0.0f;
}

// A contact with the see-saw that begins while the jumper moves up and away from it is that jumper's own
// take-off, not a landing. It happens when a jumper takes off before the physics has seen it stand on the
// plank: in a window the first frames after a reload can all be shorter than a physics step, so a match
// started at once (Retry, Next game) may launch a jumper whose standing contact is only found by the step
// that launches it. Landings come down onto the plank; a take-off leaves it at 10 m/s and more.
inline constexpr float kTakeOffContactSpeed = 1.0f;  // m/s upward, away from the plank

inline bool isTakeOffContact(const engine::Collision& contact) {
  // The other side's velocity minus the jumper's: the plank has no body of its own, so this is minus the
  // jumper's velocity at the start of the step.
  return contact.relativeVelocity.y < -kTakeOffContactSpeed;
}

}  // namespace jumpers
