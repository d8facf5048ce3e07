// Unlock levels and difficulty curves as anchor tables: a value is read off the straight line between the
// two anchors around the level and rounded; past the last anchor the curve stays flat.
#include "levels/level_rules.h"

#include <algorithm>
#include <array>
#include <span>

namespace levels {
namespace {

struct FunUnlock {
  int funType;
  int level;
};

// In unlock order; the first act comes with the funny-objects tutorial at level 2.
constexpr std::array<FunUnlock, kFunTypeCount> kFunUnlocks{{
    {kFart, 2},
    {kZombie, 6},
    {kBalloon, 8},
    {kSuperman, 10},
    {kSkeleton, 12},
    {kWing, 14},
    {kRobatDance, 16},
    {kPenguin, 17},
    {kSpiderman, 18},
    {kSplit, 19},
    {kVelmo, 21},
    {kBootyShow, 22},
    {kZorvelKast, 23},
    {kPee, kLastFunUnlockLevel},
}};

struct Anchor {
  int level;
  int value;
};

// The AI's whole-match total when it never crashes, before the player's booster is weighed in. The AI
// scores it over its first five jumps, the fifth of which comes in the last third of the 36 s match.
// Set against what careful (near-perfect) play scores in a match with rings, measured with
// scripts/balance: about 110 at level 1, 175 at 3, 290 at 10, and 280 to 340 from 30 on. 70 at level 1 is
// under two thirds of a new player's score; from level 30 on the AI matches careful play, so careful wins
// about half and an ordinary player less.
constexpr std::array<Anchor, 9> kMaxScore{{
    {1, 70},
    {3, 120},
    {5, 150},
    {10, 220},
    {20, 250},
    {30, 330},
    {50, 335},
    {100, 350},
    {120, 355},
}};

// What the boosters of a level are worth to the player against a level of rings on both sides, in points
// of a careful match, measured with scripts/balance. The player's funny objects give 100 but their act
// takes time out of moves (about 45 fewer in all); the player's flying saw gives no bonus, but its push
// buys a longer flight full of moves (about 25 more). The AI's own act costs it moves below its band
// (about 25), and its saw's push lengthens its flight, which leaves the player less time (about 60 fewer).
// From the first duel level on the AI's band follows, so the pairing a level draws does not decide it.
constexpr int kPlayerFunWorth = -40;
constexpr int kPlayerFlySawWorth = 20;
constexpr int kAIFunWorth = -25;
constexpr int kAIFlySawWorth = 60;
constexpr int kFirstDuelLevel = 5;

// Rings pay their 100-point bonus (boosters::RingsParentController::kBonus) to a player who only keeps
// still, since any jumper out of a move falls through them. Where the player meets rings the AI's band is
// never below that bonus and 20 more (two single moves, room for the AI's moves to fall a little short of
// its band), so that a player who never touches the screen cannot win on the rings alone; a player who
// plays scores far above it (careful about 200 at level 5, the one level the floor lifts).
constexpr int kRingsBonus = 100;
constexpr int kRingsFloorMoves = 20;

// Chance of a planned crash: generous while the player learns, never below 5 so even the best AI stumbles.
constexpr std::array<Anchor, 3> kFail{{{1, 40}, {10, 22}, {30, 5}}};

// Chances that the AI passes its booster. The saw, a moving board, stays a little harder than rings.
constexpr std::array<Anchor, 4> kRingSuccess{{{1, 50}, {30, 88}, {40, 92}, {70, 95}}};
constexpr std::array<Anchor, 4> kFlySawSuccess{{{1, 45}, {30, 84}, {40, 88}, {80, 92}}};
constexpr std::array<Anchor, 4> kFunSuccess{{{1, 55}, {30, 90}, {40, 93}, {70, 96}}};

// The curve's value at a level, rounded to the nearest multiple of step (halves go up).
int curve(std::span<const Anchor> anchors, int level, int step) {
  if (level <= anchors.front().level) return anchors.front().value;
  if (level >= anchors.back().level) return anchors.back().value;
  const auto upper = std::find_if(anchors.begin(), anchors.end(), [&](const Anchor& a) { return a.level > level; });
  const Anchor& from = *(upper - 1);
  const Anchor& to = *upper;
  const int span = to.level - from.level;
  // The exact value is scaled / span; every curve stays positive, so the integer division floors.
  const int scaled = from.value * span + (to.value - from.value) * (level - from.level);
  return (2 * scaled + step * span) / (2 * step * span) * step;
}

}  // namespace

std::vector<int> funTypesUnlockedAt(int level) {
  std::vector<int> unlocked;
  for (const FunUnlock& unlock : kFunUnlocks) {
    if (unlock.level <= level) unlocked.push_back(unlock.funType);
  }
  return unlocked;
}

int aiMaxScore(int level, Booster playerBooster, Booster aiBooster) {
  int worth = 0;
  if (level >= kFirstDuelLevel) {
    if (playerBooster == Booster::Fun) worth += kPlayerFunWorth;
    if (playerBooster == Booster::FlySaw) worth += kPlayerFlySawWorth;
    if (aiBooster == Booster::Fun) worth -= kAIFunWorth;
    if (aiBooster == Booster::FlySaw) worth -= kAIFlySawWorth;
  }
  const int band = curve(kMaxScore, level, 10) + worth;
  return playerBooster == Booster::Ring ? std::max(band, kRingsBonus + kRingsFloorMoves) : band;
}

// A lower band at three fifths of the maximum, on the same multiples of ten.
int aiMinScore(int level, Booster playerBooster, Booster aiBooster) {
  return aiMinScoreUnder(aiMaxScore(level, playerBooster, aiBooster));
}

int aiMinScoreUnder(int aiMaxScore) { return aiMaxScore * 3 / 5 / 10 * 10; }

int aiFailPossibility(int level) { return curve(kFail, level, 1); }
int aiRingSuccessPossibility(int level) { return curve(kRingSuccess, level, 1); }
int aiFlySawSuccessPossibility(int level) { return curve(kFlySawSuccess, level, 1); }
int aiFunPossibility(int level) { return curve(kFunSuccess, level, 1); }

}  // namespace levels
