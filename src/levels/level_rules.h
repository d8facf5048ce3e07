// The design rules every level file follows: which boosters and fun acts a level may use, and the AI's
// difficulty curves. The hand-made levels 1 to 40 sit on the same curves; the generator extends them.
#pragma once

#include <vector>

namespace levels {

enum class Booster { None, Ring, FlySaw, Fun };

// Fun type numbers: 1-based positions of the scene's funnyTags list, in the order of the fun catalogue.
enum FunType {
  kZombie = 1,
  kSpiderman,
  kSkeleton,
  kVelmo,
  kSuperman,
  kBalloon,
  kWing,
  kZorvelKast,
  kRobatDance,
  kFart,
  kSplit,
  kPenguin,
  kPee,
  kBootyShow,
};
inline constexpr int kFunTypeCount = 14;

// The last fun act is unlocked here; from this level on every act may appear.
inline constexpr int kLastFunUnlockLevel = 24;

// The fun types available at a level, in the order they were unlocked.
std::vector<int> funTypesUnlockedAt(int level);

// Difficulty by level. Percentages are whole percent (the game divides them by 100); scores are points.
// The AI's score band follows the boosters the level gives each side.
int aiMaxScore(int level, Booster playerBooster, Booster aiBooster);
int aiMinScore(int level, Booster playerBooster, Booster aiBooster);
// The lower end of a band whose top is `aiMaxScore`: three fifths of it, rounded down to ten.
int aiMinScoreUnder(int aiMaxScore);
int aiFailPossibility(int level);
int aiRingSuccessPossibility(int level);
int aiFlySawSuccessPossibility(int level);
int aiFunPossibility(int level);

}  // namespace levels
