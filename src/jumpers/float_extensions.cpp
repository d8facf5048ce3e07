// Rounding to a multiple.
#include "jumpers/float_extensions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace jumpers {
namespace {

float roundQuotient(float q, FloatExtensions::ROUNDING roundTowards) {
  switch (roundTowards) {
    case FloatExtensions::ROUNDING::UP:
      return std::ceil(q);
    case FloatExtensions::ROUNDING::DOWN:
      return std::floor(q);
    default:
      // Halves go to the even neighbour (the default rounding mode of the floating-point unit).
      return std::nearbyint(q);
  }
}

// Whole hundredths, rounded the way printing with no decimals rounds them.
float hundredths(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value) * 100.0);
  return std::strtof(text, nullptr);
}

}  // namespace

float FloatExtensions::ToNearestMultiple(float f, int multiple, ROUNDING roundTowards) {
  return roundQuotient(f / static_cast<float>(multiple), roundTowards) * static_cast<float>(multiple);
}

float FloatExtensions::ToNearestMultiple(float f, float multiple, ROUNDING roundTowards) {
  const float scaled = hundredths(f);
  const float step = hundredths(multiple);
  return step * roundQuotient(scaled / step, roundTowards) / 100.0f;
}

}  // namespace jumpers
