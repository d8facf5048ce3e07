// A level far up is made from the checkpoint below it, and must be the level that making every level from
// the first gives: the checkpoints are where the sequence really stands, and a level from one is the same
// level file as the one made step by step, just after a checkpoint, just before one and at the very top.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/level_file.h"
#include "levels/level_sequence.h"
#include "vocabulary/settings_keys.h"

namespace {

using levels::LevelSequence;

bool samePairings(const std::array<levels::Pairing, 2>& a, const std::array<levels::Pairing, 2>& b) {
  return a[0].player == b[0].player && a[0].ai == b[0].ai && a[1].player == b[1].player && a[1].ai == b[1].ai;
}

TEST(LevelCheckpoints, EachIsWhereTheSequenceStandsWhenItGetsThere) {
  const auto checkpoints = levels::levelCheckpoints();
  ASSERT_FALSE(checkpoints.empty());
  EXPECT_GT(checkpoints.back().level + levels::kCheckpointStride, keys::kHighestLevel)
      << "the checkpoints reach the highest level";
  LevelSequence sequence;
  int level = levels::kFirstGeneratedLevel;
  for (const LevelSequence::Checkpoint& expected : checkpoints) {
    ASSERT_EQ((expected.level - levels::kFirstGeneratedLevel) % levels::kCheckpointStride, 0) << expected.level;
    while (level < expected.level) {
      sequence.next();
      ++level;
    }
    const LevelSequence::Checkpoint here = sequence.checkpoint();
    EXPECT_EQ(here.level, expected.level);
    EXPECT_EQ(here.random, expected.random)
        << "at level " << expected.level << ": build/tools/level_generator/level_generator --checkpoints "
        << "src/levels/level_checkpoints.cpp writes the table again";
    EXPECT_EQ(here.names, expected.names) << "at level " << expected.level;
    EXPECT_TRUE(samePairings(here.before, expected.before)) << "at level " << expected.level;
    EXPECT_EQ(here.previousFunGroup, expected.previousFunGroup) << "at level " << expected.level;
    EXPECT_EQ(here.previousName, expected.previousName) << "at level " << expected.level;
  }
}

TEST(LevelCheckpoints, ALevelFromItsCheckpointIsTheLevelMadeStepByStep) {
  const int first = levels::kFirstGeneratedLevel;
  const int stride = levels::kCheckpointStride;
  const std::set<int> asked = {
      first,   first + stride - 1,      first + stride,      first + stride + 1,      first + 7 * stride + 3,
      523'456, first + 98 * stride - 1, first + 98 * stride, keys::kHighestLevel - 1, keys::kHighestLevel};
  LevelSequence sequence;
  for (int level = first; level <= *asked.rbegin(); ++level) {
    const levels::LevelConfig made = sequence.next();
    if (!asked.contains(level)) continue;
    EXPECT_EQ(levels::levelFileText(levels::generatedLevel(level)), levels::levelFileText(made)) << "level " << level;
  }
}

}  // namespace
