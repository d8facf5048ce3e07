// Unlock levels and difficulty curves as anchor tables: a value is read off the straight line between the
// two anchors around the level and rounded; past the last anchor the curve stays flat.
#include "level_rules.h"

#include <algorithm>
#include <array>
#include <span>

namespace level_generator {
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

// The AI's whole-match total when it never crashes: a new player beats 150, a careful one about 300 by
// level 10 and 500 by level 30; from there it eases towards 700 and stays.
constexpr std::array<Anchor, 11> kMaxScore{{
    {1, 150},
    {10, 300},
    {30, 500},
    {40, 560},
    {50, 600},
    {60, 630},
    {70, 650},
    {80, 670},
    {90, 680},
    {100, 690},
    {120, 700},
}};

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
  const auto upper =
      std::find_if(anchors.begin(), anchors.end(), [&](const Anchor& a) { return a.level > level; });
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

int aiMaxScore(int level) { return curve(kMaxScore, level, 10); }

// A lower band at three fifths of the maximum, on the same multiples of ten.
int aiMinScore(int level) { return aiMaxScore(level) * 3 / 5 / 10 * 10; }

int aiFailPossibility(int level) { return curve(kFail, level, 1); }
int aiRingSuccessPossibility(int level) { return curve(kRingSuccess, level, 1); }
int aiFlySawSuccessPossibility(int level) { return curve(kFlySawSuccess, level, 1); }
int aiFunPossibility(int level) { return curve(kFunSuccess, level, 1); }

}  // namespace level_generator
