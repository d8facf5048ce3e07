// The move table: both numberings, the triggers as the clips spell them, and the states that are not moves.
#include "jumpers/move_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/case_names.h"

namespace {

// Expected values for one catalogue row, written out by hand so that a respelled trigger or a
// renumbered move in the table fails here. An empty displayName goes with moves 1 and 2, which
// have no display name.
struct Row {
  int moveNumber;
  const char* trigger;
  int aiDrawNumber;
  const char* displayName;
};

// gtest finds this overload by argument type and uses it to name the row in failure messages;
// without it the struct would print as raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << "move " << row.moveNumber << " " << row.trigger; }

class MoveRowTest : public ::testing::TestWithParam<Row> {};

// The row found by move number is the reference, and the ASSERT stops the test before a null one
// is dereferenced. The other three lookups are compared with it by address, so they must return
// the same table entry, not just one with equal fields.
TEST_P(MoveRowTest, EveryLookupFindsTheSameRow) {
  const Row& row = GetParam();
  const jumpers::Move* byNumber = jumpers::moveByNumber(row.moveNumber);
  ASSERT_NE(byNumber, nullptr);
  EXPECT_EQ(byNumber->trigger, row.trigger);
  EXPECT_EQ(byNumber->aiDrawNumber, row.aiDrawNumber);
  EXPECT_EQ(byNumber->displayName(), row.displayName);
  EXPECT_EQ(jumpers::moveByAiDrawNumber(row.aiDrawNumber), byNumber);
  EXPECT_EQ(jumpers::moveByTrigger(row.trigger), byNumber);
  EXPECT_EQ(jumpers::moveByStateName(byNumber->stateName), byNumber);
}

// The rows whose spelling is easy to "correct" by mistake, the two starting moves and both ends of each
// numbering.
INSTANTIATE_TEST_SUITE_P(OddSpellingsAndEnds, MoveRowTest,
                         ::testing::Values(Row{1, "spin_left", 9, ""}, Row{2, "flip_right", 8, ""},
                                           Row{4, "back_fill", 7, "Flip Back"}, Row{6, "stradle", 5, "Straddle"},
                                           Row{9, "sault", 4, "Sault"}, Row{5, "fly", 12, "Fly"},
                                           Row{12, "flip_left", 1, "Flip Left"}),
                         [](const testing::TestParamInfo<Row>& info) {
                           // gtest needs unique names of letters, digits and underscores. The
                           // triggers already fit, giving for example "Move4_back_fill".
                           return "Move" + std::to_string(info.param.moveNumber) + "_" + info.param.trigger;
                         });

// A set drops repeats, so among twelve rows a number used twice would leave another one missing.
// That there are twelve follows together with the next test, which has the move numbers run 1, 2,
// 3 and so on without a gap.
TEST(MoveCatalogueTest, BothNumberingsUseEachOfOneToTwelveOnce) {
  std::set<int> moveNumbers;
  std::set<int> aiDrawNumbers;
  for (const jumpers::Move& move : jumpers::allMoves()) {
    moveNumbers.insert(move.moveNumber);
    aiDrawNumbers.insert(move.aiDrawNumber);
  }
  const std::set<int> oneToTwelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(moveNumbers, oneToTwelve);
  EXPECT_EQ(aiDrawNumbers, oneToTwelve);
}

TEST(MoveCatalogueTest, RowsRunInMoveNumberOrderAndUnlockOneByOne) {
  int expected = 1;
  for (const jumpers::Move& move : jumpers::allMoves()) {
    EXPECT_EQ(move.moveNumber, expected);
    // Moves 1 and 2 are the starting moves and give 0; after them move 3 gives 1 and move 12 gives
    // 10.
    EXPECT_EQ(move.unlockOrder(), expected <= 2 ? 0 : expected - 2) << move.trigger;
    EXPECT_EQ(move.hasDisplayName, expected > 2) << move.trigger;
    ++expected;
  }
}

// Triggers and state names share one set, so a clash between the two columns fails as well as one
// within a column. Case counts: "twist" and "Twist" are two names.
TEST(MoveCatalogueTest, TriggersAndStateNamesAreDistinctAndNoMoveStateIsANonMoveState) {
  std::set<std::string> names;
  for (const jumpers::Move& move : jumpers::allMoves()) {
    names.insert(std::string(move.trigger));
    names.insert(std::string(move.stateName));
    EXPECT_FALSE(jumpers::isNonMoveState(move.stateName)) << move.stateName;
  }
  EXPECT_EQ(names.size(), 2u * jumpers::kMoveCount);
}

class NumberOutsideTheTableTest : public ::testing::TestWithParam<int> {};

// 0 and 13 sit just outside both numberings; a number out of range must give null, not the nearest
// row or a wrapped one.
TEST_P(NumberOutsideTheTableTest, FindsNoMove) {
  EXPECT_EQ(jumpers::moveByNumber(GetParam()), nullptr);
  EXPECT_EQ(jumpers::moveByAiDrawNumber(GetParam()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Outside, NumberOutsideTheTableTest, ::testing::Values(0, 13, -1, -12, 100),
                         [](const testing::TestParamInfo<int>& info) {
                           // A minus sign is not allowed in a gtest name, so a number such as -1
                           // cannot be appended as it is.
                           return "Number" + testing_support::numberName(info.param);
                         });

// Lookups match the exact spelling, with no case folding, trimming or correction: "back_flip" must
// not find "back_fill", nor "fly " find "fly".
TEST(MoveCatalogueTest, NamesOutsideTheTableFindNoMove) {
  for (const char* name : {"", "Spin_Left", "back_flip", "straddle", "Flip back", "salt", "fly "}) {
    EXPECT_EQ(jumpers::moveByTrigger(name), nullptr) << name;
    EXPECT_EQ(jumpers::moveByStateName(name), nullptr) << name;
  }
}

TEST(MoveCatalogueTest, TheProgressBarIgnoresExactlyTheSeventeenNonMoveStates) {
  const std::set<std::string> expected = {"Landing",     "Idle",        "Jump",  "Catch",      "Fart",    "Zombie",
                                          "Spiderman",   "Skeleton",    "Velmo", "Superman",   "Balloon", "Wing Fly",
                                          "Zorvel Kast", "Robat Dance", "Pee",   "Booty Show", "Lose"};
  // Copying into a set makes the comparison independent of the order in which the catalogue lists
  // the states.
  std::set<std::string> listed(jumpers::kNonMoveStates.begin(), jumpers::kNonMoveStates.end());
  EXPECT_EQ(listed, expected);
  for (const std::string& state : expected) EXPECT_TRUE(jumpers::isNonMoveState(state)) << state;
  // Fail and win poses, the fun acts without a state, and near-misses of the spelling all count as moves.
  for (const char* state : {"Win", "See Saw Fail", "Fly Saw Fail", "Split", "Penguin", "idle", "Wing", "Zorvel kast"}) {
    // The whole name must match, case included, so "Wing" is not taken for "Wing Fly" nor "idle"
    // for "Idle".
    EXPECT_FALSE(jumpers::isNonMoveState(state)) << state;
  }
}

}  // namespace
