// FloatExtensions: rounding a number to a multiple, up, down or to the closest (halves to the even one).
#pragma once

namespace jumpers {

class FloatExtensions {
 public:
  enum class ROUNDING { UP = 0, DOWN = 1, CLOSEST = 2 };

  static float ToNearestMultiple(float f, int multiple, ROUNDING roundTowards);
  // Works in hundredths, so a multiple like 0.1 rounds without binary fractions creeping in.
  static float ToNearestMultiple(float f, float multiple, ROUNDING roundTowards);
};

}  // namespace jumpers
