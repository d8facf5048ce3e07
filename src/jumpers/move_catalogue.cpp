// The move table. Trigger spellings ("back_fill", "stradle", "sault") are the clips' own and must stay.
#include "jumpers/move_catalogue.h"

#include <algorithm>

namespace jumpers {
namespace {

// Holds the moves in one fixed array and answers each lookup with a linear search, by player
// number, AI number, trigger or state name. Results point into that array, so they stay valid for
// the whole run and nobody frees them. The two numberings differ: 3 is the pike on the player
// side, while AI number 3 gives the tuck.
constexpr std::array<Move, kMoveCount> kMoves = {{
    {1, "spin_left", 9, "Spin Left", false},
    {2, "flip_right", 8, "Flip Right", false},
    {3, "pike", 11, "Pike", true},
    {4, "back_fill", 7, "Flip Back", true},
    {5, "fly", 12, "Fly", true},
    {6, "stradle", 5, "Straddle", true},
    {7, "tuck", 3, "Tuck", true},
    {8, "twist", 2, "Twist", true},
    {9, "sault", 4, "Sault", true},
    {10, "spin_right", 10, "Spin Right", true},
    {11, "flip_up", 6, "Flip Up", true},
    {12, "flip_left", 1, "Flip Left", true},
}};

// Stops at the first row that fits, so a value repeated in a key column would hide the later row.
template <class Matches>
const Move* findMove(Matches matches) {
  const auto* found = std::find_if(kMoves.begin(), kMoves.end(), matches);
  return found == kMoves.end() ? nullptr : found;
}

}  // namespace

std::span<const Move, kMoveCount> allMoves() { return kMoves; }

const Move* moveByNumber(int moveNumber) {
  return findMove([moveNumber](const Move& move) { return move.moveNumber == moveNumber; });
}

const Move* moveByAiDrawNumber(int aiDrawNumber) {
  return findMove([aiDrawNumber](const Move& move) { return move.aiDrawNumber == aiDrawNumber; });
}

const Move* moveByTrigger(std::string_view trigger) {
  return findMove([trigger](const Move& move) { return move.trigger == trigger; });
}

const Move* moveByStateName(std::string_view stateName) {
  return findMove([stateName](const Move& move) { return move.stateName == stateName; });
}

// Compares exact spelling, case included; "Win" is not listed and gives false.
bool isNonMoveState(std::string_view stateName) {
  return std::find(kNonMoveStates.begin(), kNonMoveStates.end(), stateName) != kNonMoveStates.end();
}

}  // namespace jumpers
