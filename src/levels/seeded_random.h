// The level generator's dice: a fixed-seed sequence (SplitMix64) that is the same on every machine and run,
// so the generated level files can be reproduced byte for byte.
#pragma once

#include <cstdint>

namespace levels {

class SeededRandom {
 public:
  // A seed, or a state() read earlier: the sequence goes on from there.
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t state() const { return state_; }

  std::uint64_t next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // A whole number in [0, count). The modulo bias is below count / 2^64, far too small to show in any level.
  int below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }

 private:
  std::uint64_t state_;
};

}  // namespace levels
