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
  // The stream's next raw draw, left in the stream: where the stream stands, as a run's state hash sees
  // it, so two runs that threw different dice end apart even where the dice left nothing else behind.
  static std::uint32_t peek();
};

}  // namespace engine
