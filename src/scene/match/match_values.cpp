// The unlock list: which item each level brings, built from the move catalogue so the move names cannot drift.
#include "scene/match/match_values.h"

#include <utility>

#include "fun/fun_types.h"
#include "game_flow/game_manager.h"
#include "jumpers/move_catalogue.h"
#include "vocabulary/scene_names.h"

namespace scene::match_values {

std::vector<std::string> unlockItems() {
  // The acts and boosters, on the levels from which the level files put them on the funny objects or in
  // the air: the fart on level 2, the rings on 3, the flying saw on 4, and so on to the pee act on 24.
  const std::pair<int, const char*> others[] = {
      {2, "Flying Fart"},  {3, "Magical Circle"}, {4, "Air Board"},    {6, "Zumper"},
      {8, "UP!"},          {10, "Super Alfa"},    {12, "Swander"},     {14, "Alfa Bird"},
      {16, "Robot Dance"}, {17, "Penguins Fly!"}, {18, "Spider Alfa"}, {19, "Twin Jumpers"},
      {21, "Velmo Dance"}, {22, "Shake it!"},     {23, "Jumper Kast"}, {24, "Piddle Pan"},
  };
  std::vector<std::string> items(static_cast<size_t>(kLastLevel) + 1);
  for (const auto& [level, item] : others) items[static_cast<size_t>(level)] = item;
  // The n-th move level unlocks move n + 2: the unlock writes "ITEM" = "LAST_DANCE", which starts at 3.
  int moveNumber = 3;
  for (int level : game_flow::kMoveUnlockLevels) {
    items[static_cast<size_t>(level)] = std::string(jumpers::moveByNumber(moveNumber++)->displayName());
  }
  return items;
}

UnlockLines unlockLines(const std::string& item) {
  const int lastMove = 3 + static_cast<int>(game_flow::kMoveUnlockLevels.size());
  for (int number = 3; number < lastMove; ++number) {
    if (jumpers::moveByNumber(number)->displayName() == item) return {"A NEW MOVE", "You play it on your next jump"};
  }
  for (const fun::FunType& type : fun::kFunTypes) {
    if (type.unlockItem == item) return {"A NEW FUN ACT", "Catch a funny object to see it"};
  }
  if (item == boosters::names::kMagicalCircle) return {"A NEW BOOSTER", "Drop through its rings for a bonus"};
  if (item == boosters::names::kAirBoard) return {"A NEW BOOSTER", "Land on it in mid-air for a bonus"};
  return {};
}

}  // namespace scene::match_values
