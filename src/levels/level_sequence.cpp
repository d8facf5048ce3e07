// Makes the generated levels one after another from their fixed seeds.
#include "levels/level_sequence.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

namespace levels {
namespace {

// Any fixed value would do; changing it reshuffles every generated level.
constexpr std::uint64_t kSeed = 0x5EE5A3D0E1ULL;
// The opponents past the name table draw from a sequence of their own, so names and boosters never shift
// each other when either rule changes.
constexpr std::uint64_t kNameSeed = 0x5EE5A3D0E2ULL;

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
static_assert(kBlockLength == std::tuple_size_v<LevelSequence::Block>);
constexpr int kFirstBlockLevel = 5;

static_assert((kFirstGeneratedLevel - kFirstBlockLevel) % kBlockLength == 0,
              "the generated levels start a block of six");
static_assert((kLastShippedLevel - kFirstBlockLevel + 1) % kBlockLength == 0,
              "the generated levels end with a whole block");
static_assert(kFirstGeneratedLevel > kLastFunUnlockLevel, "every fun act is unlocked in the generated levels");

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

LevelSequence::LevelSequence()
    : random_(kSeed), opponents_(kNameSeed), before_(kHandMadeEnding), nextLevel_(kFirstGeneratedLevel) {}

LevelSequence::LevelSequence(const Checkpoint& from)
    : random_(from.random),
      opponents_(from.names, std::string(from.previousName)),
      before_(from.before),
      previousFunGroup_(from.previousFunGroup),
      nextLevel_(from.level) {}

LevelSequence::Checkpoint LevelSequence::checkpoint() const {
  return {nextLevel_, random_.state(), opponents_.state(), before_, previousFunGroup_, opponents_.previous()};
}

LevelConfig LevelSequence::next() {
  const int inBlock = (nextLevel_ - kFirstGeneratedLevel) % kBlockLength;
  if (inBlock == 0) {
    block_ = shuffledBlock(random_, before_);
    before_ = {block_[kBlockLength - 2], block_[kBlockLength - 1]};
  }
  LevelConfig config;
  config.level = nextLevel_++;
  config.aiName = opponents_.nameFor(config.level);
  config.playerBooster = block_[inBlock].player;
  config.aiBooster = block_[inBlock].ai;
  if (config.playerBooster == Booster::Fun)
    config.playerFunTypes = freshFunTypes(random_, config.level, previousFunGroup_);
  if (config.aiBooster == Booster::Fun) config.aiFunTypes = freshFunTypes(random_, config.level, previousFunGroup_);
  config.aiRingSuccessPossibility = aiRingSuccessPossibility(config.level);
  config.aiFlySawSuccessPossibility = aiFlySawSuccessPossibility(config.level);
  config.aiFunPossibility = aiFunPossibility(config.level);
  config.aiFailPossibility = aiFailPossibility(config.level);
  config.aiMinScore = aiMinScore(config.level, config.playerBooster, config.aiBooster);
  config.aiMaxScore = aiMaxScore(config.level, config.playerBooster, config.aiBooster);
  return config;
}

std::vector<LevelConfig> shippedGeneratedLevels() {
  LevelSequence sequence;
  std::vector<LevelConfig> levels;
  for (int level = kFirstGeneratedLevel; level <= kLastShippedLevel; ++level) levels.push_back(sequence.next());
  return levels;
}

LevelConfig generatedLevel(int level) {
  level = std::min(level, keys::kHighestLevel);
  const std::span<const LevelSequence::Checkpoint> checkpoints = levelCheckpoints();
  const auto above =
      std::upper_bound(checkpoints.begin(), checkpoints.end(), level,
                       [](int wanted, const LevelSequence::Checkpoint& at) { return wanted < at.level; });
  LevelSequence sequence = above == checkpoints.begin() ? LevelSequence() : LevelSequence(*(above - 1));
  LevelConfig config = sequence.next();
  while (config.level < level) config = sequence.next();
  return config;
}

}  // namespace levels
