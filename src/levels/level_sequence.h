// The levels past the hand-made ones, made in order from fixed seeds: booster pairings shuffled block by
// block, fresh fun acts for each group of funny objects, the announced opponent every level and the
// difficulty curves. The level generator writes them as files up to kLastShippedLevel; the game makes any
// later level by the same rules when a player reaches it.
#pragma once

#include <array>
#include <vector>

#include "levels/announced_opponents.h"
#include "levels/level_file.h"
#include "levels/seeded_random.h"
#include "vocabulary/settings_keys.h"

namespace levels {

inline constexpr int kFirstGeneratedLevel = 41;
inline constexpr int kLastShippedLevel = 1000;

struct Pairing {
  Booster player;
  Booster ai;
};

// The generated levels one after another from kFirstGeneratedLevel; the same every run. Each level depends
// on those before it (no booster three levels running, no fun act of the group before), so a level is only
// reached by making the ones before it.
class LevelSequence {
 public:
  using Block = std::array<Pairing, 6>;

  LevelSequence();
  LevelConfig next();

 private:
  SeededRandom random_;
  AnnouncedOpponents opponents_;
  std::array<Pairing, 2> before_;
  Block block_{};
  std::array<int, 3> previousFunGroup_{};
  int nextLevel_;
};

// Levels kFirstGeneratedLevel to kLastShippedLevel in order, as the level files hold them.
std::vector<LevelConfig> shippedGeneratedLevels();

// One generated level, level >= kFirstGeneratedLevel; a level past the highest the game plays is made as that
// one. Each is made after all those before it, about a quarter of a microsecond each: 0.3 s for the highest.
LevelConfig generatedLevel(int level);

}  // namespace levels
