// The one table of the twelve acrobatic moves: how the player side and the AI side number them, the
// trigger that starts each on the character's state machine, and the state (display) name it plays.
// Everything that names a move or asks "is a move running?" reads it from here.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace jumpers {

struct Move {
  // The player side's key: "ITEM", "LAST_DANCE" and the player's previousAcrobatIndex hold it (1 to 12).
  int moveNumber;
  // Fired on the character's state machine to start the move; spelled as the clips expect.
  std::string_view trigger;
  // The AI's own numbering of the same twelve triggers (1 to 12), what its previousAcrobatIndex holds.
  int aiDrawNumber;
  // The animation state the move plays.
  std::string_view stateName;
  // Moves 1 and 2 are there from the start and never shown by the unlock screens: their state names are
  // ours to choose and they have no display name.
  bool hasDisplayName;

  // The name the unlock screens show (the state name), empty for the two starting moves.
  std::string_view displayName() const { return hasDisplayName ? stateName : std::string_view{}; }
  // 0 for the starting moves, else which move unlock (1st to 10th) brings it.
  int unlockOrder() const { return moveNumber <= 2 ? 0 : moveNumber - 2; }
};

inline constexpr int kMoveCount = 12;

// The rows in move-number order.
std::span<const Move, kMoveCount> allMoves();

// nullptr when no move has that number, trigger or state.
const Move* moveByNumber(int moveNumber);
const Move* moveByAiDrawNumber(int aiDrawNumber);
const Move* moveByTrigger(std::string_view trigger);
const Move* moveByStateName(std::string_view stateName);

// The other triggers of the character's state machine.
namespace triggers {
inline constexpr std::string_view kJump = "jump";        // start the take-off
inline constexpr std::string_view kIdle = "idle";        // back to the idle pose (in the air too)
inline constexpr std::string_view kLanding = "landing";  // prepare to land
inline constexpr std::string_view kCatch = "catch";      // reach for a funny object
}  // namespace triggers

// The character's states that are not moves and that the jumpers name.
namespace states {
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kJump = "Jump";
inline constexpr std::string_view kLanding = "Landing";
inline constexpr std::string_view kCatch = "Catch";
inline constexpr std::string_view kSeeSawFail = "See Saw Fail";
inline constexpr std::string_view kFlySawFail = "Fly Saw Fail";
inline constexpr std::string_view kWin = "Win";
inline constexpr std::string_view kLose = "Lose";
}  // namespace states

// The seventeen states during which the move progress bars treat no move as running: the ground and
// air poses, the catch, the lose pose and the fun acts that play a state.
inline constexpr std::array<std::string_view, 17> kNonMoveStates = {
    "Landing",  "Idle",    "Jump",     "Catch",       "Fart",        "Zombie", "Spiderman",  "Skeleton", "Velmo",
    "Superman", "Balloon", "Wing Fly", "Zorvel Kast", "Robat Dance", "Pee",    "Booty Show", "Lose"};

// True for the states of kNonMoveStates; every other state counts as a running move.
bool isNonMoveState(std::string_view stateName);

}  // namespace jumpers
