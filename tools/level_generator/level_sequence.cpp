// Builds the generated levels in order from fixed seeds: booster pairings shuffled block by block, fresh
// fun acts for each group of funny objects, the announced opponent every level, and the difficulty curves.
#include "level_sequence.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "announced_opponents.h"
#include "seeded_random.h"

namespace level_generator {
namespace {

// Any fixed value would do; changing it reshuffles every generated level.
constexpr std::uint64_t kSeed = 0x5EE5A3D0E1ULL;
// The opponents past the name table draw from a sequence of their own, so names and boosters never shift
// each other when either rule changes.
constexpr std::uint64_t kNameSeed = 0x5EE5A3D0E2ULL;

struct Pairing {
  Booster player;
  Booster ai;
};

// From level 5 the levels come in blocks of six (5-10, 11-16, ...); each block uses each of these pairings
// once, so both sides meet every booster twice a block and never the same one in one match.
constexpr std::array<Pairing, 6> kPairings{{
    {Booster::Fun, Booster::Ring},
    {Booster::Ring, Booster::Fun},
    {Booster::FlySaw, Booster::Fun},
    {Booster::Fun, Booster::FlySaw},
    {Booster::FlySaw, Booster::Ring},
    {Booster::Ring, Booster::FlySaw},
}};
constexpr int kBlockLength = static_cast<int>(kPairings.size());
constexpr int kFirstBlockLevel = 5;

static_assert((kFirstGeneratedLevel - kFirstBlockLevel) % kBlockLength == 0,
              "the generated levels start a block of six");
static_assert((kLastGeneratedLevel - kFirstBlockLevel + 1) % kBlockLength == 0,
              "the generated levels end with a whole block");
static_assert(kFirstGeneratedLevel > kLastFunUnlockLevel,
              "every fun act is unlocked in the generated levels");

// Levels 39 and 40 as authored, so that the first generated block continues them.
constexpr std::array<Pairing, 2> kHandMadeEnding{{
    {Booster::FlySaw, Booster::Fun},
    {Booster::Ring, Booster::FlySaw},
}};

// No side meets the same booster on three levels running, also across the start of the block.
bool continuesWell(const std::array<Pairing, 2>& before, const std::array<Pairing, 6>& block) {
  std::vector<Pairing> run(before.begin(), before.end());
  run.insert(run.end(), block.begin(), block.end());
  for (std::size_t i = 2; i < run.size(); ++i) {
    if (run[i].player == run[i - 1].player && run[i].player == run[i - 2].player) return false;
    if (run[i].ai == run[i - 1].ai && run[i].ai == run[i - 2].ai) return false;
  }
  return true;
}

std::array<Pairing, 6> shuffledBlock(SeededRandom& random, const std::array<Pairing, 2>& before) {
  std::array<Pairing, 6> block = kPairings;
  do {
    for (int i = kBlockLength - 1; i > 0; --i) std::swap(block[i], block[random.below(i + 1)]);
  } while (!continuesWell(before, block));
  return block;
}

// Three different acts, none of them from the previous group of funny objects, so every group shows new ones.
std::array<int, 3> freshFunTypes(SeededRandom& random, int level, std::array<int, 3>& previousGroup) {
  std::vector<int> candidates = funTypesUnlockedAt(level);
  std::erase_if(candidates, [&](int funType) {
    return std::find(previousGroup.begin(), previousGroup.end(), funType) != previousGroup.end();
  });
  std::array<int, 3> group{};
  for (int& funType : group) {
    const int pick = random.below(static_cast<int>(candidates.size()));
    funType = candidates[pick];
    candidates.erase(candidates.begin() + pick);
  }
  previousGroup = group;
  return group;
}

}  // namespace

std::vector<LevelConfig> generateLevels() {
  SeededRandom random(kSeed);
  AnnouncedOpponents opponents(kNameSeed);
  std::array<Pairing, 2> before = kHandMadeEnding;
  std::array<int, 3> previousFunGroup{};
  std::vector<LevelConfig> levels;

  for (int blockStart = kFirstGeneratedLevel; blockStart <= kLastGeneratedLevel; blockStart += kBlockLength) {
    const std::array<Pairing, 6> block = shuffledBlock(random, before);
    before = {block[kBlockLength - 2], block[kBlockLength - 1]};

    for (int i = 0; i < kBlockLength; ++i) {
      LevelConfig config;
      config.level = blockStart + i;
      config.aiName = opponents.nameFor(config.level);
      config.playerBooster = block[i].player;
      config.aiBooster = block[i].ai;
      if (config.playerBooster == Booster::Fun) {
        config.playerFunTypes = freshFunTypes(random, config.level, previousFunGroup);
      }
      if (config.aiBooster == Booster::Fun) {
        config.aiFunTypes = freshFunTypes(random, config.level, previousFunGroup);
      }
      config.aiRingSuccessPossibility = aiRingSuccessPossibility(config.level);
      config.aiFlySawSuccessPossibility = aiFlySawSuccessPossibility(config.level);
      config.aiFunPossibility = aiFunPossibility(config.level);
      config.aiFailPossibility = aiFailPossibility(config.level);
      config.aiMinScore = aiMinScore(config.level, config.playerBooster, config.aiBooster);
      config.aiMaxScore = aiMaxScore(config.level, config.playerBooster, config.aiBooster);
      levels.push_back(config);
    }
  }
  return levels;
}

}  // namespace level_generator
