// The game's one random stream: a Mersenne twister, whose output the C++ standard fixes for every platform,
// with our own range mapping (the standard distributions may differ between library versions).
#include "engine/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
  static std::mt19937 g(5489u);
  return g;
}

}  // namespace

void Random::seed(std::uint32_t seed) { generator().seed(seed); }

int Random::range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Reject the top sliver of the generator's range so every value is equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t draw = 0;
  do {
    draw = generator()();
  } while (draw >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::value() { return static_cast<float>(static_cast<double>(generator()()) / 4294967295.0); }

std::uint32_t Random::peek() {
  std::mt19937 copy = generator();
  return static_cast<std::uint32_t>(copy());
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
