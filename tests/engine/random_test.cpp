// The game's random numbers: the ranges the game relies on, and repeatability with a seed.
#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"

namespace {

TEST(Random, IntegerRangeExcludesItsUpperEndAndReachesEveryValue) {
  // A fixed seed makes the result the same on each run; 2000 draws over six values leave
  // practically no chance of missing one.
  engine::Random::seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int draw = engine::Random::range(0, 6);
    ASSERT_GE(draw, 0);
    ASSERT_LT(draw, 6);
    seen.insert(draw);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(Random, AnEmptyIntegerRangeGivesItsLowerEnd) {
  EXPECT_EQ(engine::Random::range(5, 5), 5);
  // An upper end below the lower one counts as empty too, rather than being swapped.
  EXPECT_EQ(engine::Random::range(5, 2), 5);
}

TEST(Random, RealRangesStayInsideBothEnds) {
  engine::Random::seed(11);
  for (int i = 0; i < 2000; ++i) {
    const float unit = engine::Random::value();
    ASSERT_GE(unit, 0.0f);
    // Unlike the integer range, a real range may return its upper end.
    ASSERT_LE(unit, 1.0f);
    const float ranged = engine::Random::range(-2.5f, 4.0f);
    ASSERT_GE(ranged, -2.5f);
    ASSERT_LE(ranged, 4.0f);
  }
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
  auto draws = [](std::uint32_t seed) {
    // The generator is shared, so each call seeds it again to start from a known place.
    engine::Random::seed(seed);
    std::vector<int> values;
    for (int i = 0; i < 20; ++i) values.push_back(engine::Random::range(1, 101));
    return values;
  };
  EXPECT_EQ(draws(42), draws(42));
  EXPECT_NE(draws(42), draws(43));
}

TEST(Random, PeekingTellsTheNextDrawAndLeavesItInTheStream) {
  engine::Random::seed(7);
  const std::uint32_t peeked = engine::Random::peek();
  EXPECT_EQ(engine::Random::peek(), peeked);
  // 4294967295 is the largest 32-bit value, so a draw maps onto 0 to 1 with both ends possible.
  // Dividing in double before narrowing matters for the exact match.
  EXPECT_EQ(engine::Random::value(), static_cast<float>(static_cast<double>(peeked) / 4294967295.0));
  EXPECT_NE(engine::Random::peek(), peeked);
}

}  // namespace
