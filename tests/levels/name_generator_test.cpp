// The opponent names the win panel announces.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "levels/name_generator.h"

namespace {

using game_flow::NameGenerator;

TEST(NameGenerator, LevelsOneToTwoHundredHaveFixedNames) {
  const NameGenerator generator;
  // A fatal check, so a list of any other size ends the test before the lookups below.
  ASSERT_EQ(generator.names.size(), 200u);
  struct Case {
    int level;
    const char* name;
  };
  // Levels 1 and 200 are the two ends of the fixed range. The comparison is exact, so the trailing
  // space in "Jose " is part of the expected name.
  for (const Case& c : {Case{1, "James"}, Case{2, "Mary"}, Case{21, "Christopher"}, Case{105, "Jose "},
                        Case{140, "Jacqueline"}, Case{199, "Bradley"}, Case{200, "Jane"}}) {
    EXPECT_EQ(generator.GetName(c.level), c.name) << "level " << c.level;
  }
}

TEST(NameGenerator, HigherLevelsDrawAnyOfTheNames) {
  const NameGenerator generator;
  // A fixed seed makes the draws the same on every run.
  engine::Random::seed(3);
  std::set<std::string> drawn;
  for (int i = 0; i < 200; ++i) {
    const std::string name = generator.GetName(201 + i);
    EXPECT_NE(std::find(generator.names.begin(), generator.names.end(), name), generator.names.end());
    drawn.insert(name);
  }
  // The set keeps a repeated name once, so a generator stuck on one name would leave a size of 1
  // after 200 calls.
  EXPECT_GT(drawn.size(), 50u) << "each call draws anew";
}

TEST(NameGenerator, ALevelBelowOneGetsTheFirstNameInsteadOfACrash) {
  EXPECT_EQ(NameGenerator().GetName(0), "James");
  EXPECT_EQ(NameGenerator().GetName(-4), "James");
}

}  // namespace
