// Seedable random numbers for the whole game, so a headless run with the same seed repeats exactly.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void seed(std::uint32_t seed);
  // Uniform integer in [min, max), max excluded; min when the range is empty.
  static int range(int min, int max);
  // Uniform real in [min, max], both included.
  static float range(float min, float max);
  // Uniform real in [0, 1], both included.
  static float value();
};

}  // namespace engine
