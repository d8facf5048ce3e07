// The take-off speed of a jump: the vertical speed at which a body without drag just reaches its height point.
#pragma once

#include <cmath>

namespace jumpers {

// `rise` is the height point's height above the jumper (units), `gravityY` the vertical component of global
// gravity (negative when it pulls down). v = sqrt(2 g h). A height point that is not above the jumper, or
// gravity that does not pull down, would ask for the root of a negative number: the jumper then gets no
// upward speed at all and simply stays down.
inline float takeOffSpeed(float rise, float gravityY) {
  const float squared = rise * (-2.0f * gravityY);
  return squared > 0.0f ? std::sqrt(squared) : 0.0f;
}

}  // namespace jumpers
