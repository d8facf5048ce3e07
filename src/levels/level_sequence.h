// The levels past the hand-made ones, made in order from fixed seeds: booster pairings shuffled block by
// block, fresh fun acts for each group of funny objects, the announced opponent every level and the
// difficulty curves. The level generator writes them as files up to kLastShippedLevel; the game makes any
// later level by the same rules when a player reaches it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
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
// on those before it (no booster three levels running, no fun act of the group before), so a level is
// reached by making the ones before it, from the start or from a checkpoint written on the way.
class LevelSequence {
 public:
  using Block = std::array<Pairing, 6>;

  // Where the sequence stands between two blocks: all that the levels after it depend on.
  struct Checkpoint {
    int level;                      // the next level made, the first of a block
    std::uint64_t random;           // the state of the levels' dice
    std::uint64_t names;            // the state of the opponents' dice
    std::array<Pairing, 2> before;  // the block's last two pairings
    std::array<int, 3> previousFunGroup;
    std::string_view previousName;  // the last opponent's name
  };

  LevelSequence();
  explicit LevelSequence(const Checkpoint& from);
  LevelConfig next();
  // Where the sequence stands; only between blocks, and previousName views this sequence.
  Checkpoint checkpoint() const;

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

// Checkpoints are written every kCheckpointStride levels (whole blocks of six), from kFirstGeneratedLevel on,
// so that a level far up is made from the checkpoint below it: at most 10 002 levels, about 2.5 ms, at
// any level, where making every level from the first took 0.3 s at the highest.
inline constexpr int kCheckpointStride = 6 * 1667;

// The checkpoints at kFirstGeneratedLevel + k * kCheckpointStride (k = 1, 2, ...) up to the highest level,
// as level_generator --checkpoints writes them into level_checkpoints.cpp.
std::span<const LevelSequence::Checkpoint> levelCheckpoints();

// One generated level, level >= kFirstGeneratedLevel; a level past the highest the game plays is made as that
// one. Made from the nearest checkpoint below it, the same level as making every level before it.
LevelConfig generatedLevel(int level);

}  // namespace levels
