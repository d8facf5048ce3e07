// The unlock list: which level brings which item, that the move levels hand out the moves in catalogue
// order, and that every item has a picture and a state of its own on the unlock picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game_flow/game_manager.h"
#include "jumpers/move_catalogue.h"
#include "scene/match/match_values.h"
#include "scene/match/unlock_pictures.h"

namespace {

// Holds the list of unlocks against the move catalogue, the written-out levels and the unlock
// picture's states. The index is the level and an empty entry means that the level brings nothing.
// The tests share this one constant copy.
const std::vector<std::string> kItems = scene::match_values::unlockItems();

// A level outside the list reads like one that unlocks nothing, so a list that is too short has to
// be caught by its size.
std::string itemAt(int level) {
  return level >= 0 && static_cast<size_t>(level) < kItems.size() ? kItems[static_cast<size_t>(level)] : "";
}

TEST(UnlockList, TheMoveLevelsNameMovesThreeToTwelveInOrder) {
  // Goes up by one with each move level, so the order of kMoveUnlockLevels decides which move is
  // expected where.
  int moveNumber = 3;
  for (int level : game_flow::kMoveUnlockLevels) {
    EXPECT_EQ(itemAt(level), jumpers::moveByNumber(moveNumber)->displayName()) << "level " << level;
    ++moveNumber;
  }
  // Two names written out, since the loop would also pass if list and catalogue had changed
  // together.
  EXPECT_EQ(itemAt(5), "Pike");
  EXPECT_EQ(itemAt(38), "Flip Left");
}

struct ItemCase {
  int level;
  const char* item;
};

TEST(UnlockList, TheActsAndBoostersComeOnTheLevelsThatFirstUseThem) {
  for (const ItemCase& c :
       {ItemCase{2, "Flying Fart"}, ItemCase{3, "Magical Circle"}, ItemCase{4, "Air Board"}, ItemCase{6, "Zumper"},
        ItemCase{8, "UP!"}, ItemCase{10, "Super Alfa"}, ItemCase{12, "Swander"}, ItemCase{14, "Alfa Bird"},
        ItemCase{16, "Robot Dance"}, ItemCase{17, "Penguins Fly!"}, ItemCase{18, "Spider Alfa"},
        ItemCase{19, "Twin Jumpers"}, ItemCase{21, "Velmo Dance"}, ItemCase{22, "Shake it!"},
        ItemCase{23, "Jumper Kast"}, ItemCase{24, "Piddle Pan"}}) {
    EXPECT_EQ(itemAt(c.level), c.item) << "level " << c.level;
  }
}

TEST(UnlockList, EveryOtherLevelUnlocksNothingAndNoItemComesTwice) {
  // The ten move levels and the sixteen of the acts and boosters, 26 in all.
  const std::set<int> withItem = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 32, 38};
  std::set<std::string> seen;
  // Levels 0 to 1000 make 1001 entries, index 0 included.
  ASSERT_EQ(kItems.size(), 1001u) << "an entry for every level that has a level file";
  for (int level = 0; level <= 1000; ++level) {
    const std::string item = itemAt(level);
    // Fails both ways: on an item where none belongs and on a missing one.
    EXPECT_EQ(!item.empty(), withItem.contains(level)) << "level " << level;
    if (!item.empty()) {
      EXPECT_TRUE(seen.insert(item).second) << item << " twice";
    }
  }
  EXPECT_EQ(seen.size(), 26u);
}

TEST(UnlockList, EveryItemHasItsOwnPictureAndAStateToShowIt) {
  const auto controller = scene::unlockPictureController(kItems);
  // Holds views, not copies: the text behind each picture must outlive the loop.
  std::set<std::string_view> pictures;
  for (const std::string& item : kItems) {
    if (item.empty()) continue;
    EXPECT_NE(controller->findState(item), -1) << item;
    // An unknown name gives the fallback picture, so an item without an entry of its own is found
    // by comparing with it.
    EXPECT_NE(scene::unlockEmoji(item), scene::unlockEmoji("no such item")) << item << " shows the plain gift";
    EXPECT_TRUE(pictures.insert(scene::unlockEmoji(item)).second) << item << " shares its picture";
  }
}

// Sixteen acts and boosters besides the ten moves: each says which of the three it is, the moves only on
// the move levels.
TEST(UnlockList, EveryItemSaysWhetherItIsAMoveAFunActOrABooster) {
  std::map<std::string, int> kinds;
  for (size_t level = 0; level < kItems.size(); ++level) {
    const std::string& item = kItems[level];
    if (item.empty()) continue;
    const scene::match_values::UnlockLines lines = scene::match_values::unlockLines(item);
    EXPECT_FALSE(lines.hint.empty()) << item;
    // Decided by the level, not by the item's words, so the check below catches a move called
    // something else and an act called a move.
    const bool moveLevel =
        std::ranges::find(game_flow::kMoveUnlockLevels, static_cast<int>(level)) != game_flow::kMoveUnlockLevels.end();
    EXPECT_EQ(lines.kind == "A NEW MOVE", moveLevel) << item;
    ++kinds[lines.kind];
  }
  // 10 + 14 + 2 makes the 26 items. A misspelt kind would add a fourth entry and fail the
  // comparison.
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"A NEW MOVE", 10}, {"A NEW FUN ACT", 14}, {"A NEW BOOSTER", 2}}));
  EXPECT_EQ(scene::match_values::unlockLines("no such item").kind, "");
}

}  // namespace
