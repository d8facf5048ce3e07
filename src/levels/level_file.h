// One level file as the game reads it: the opponent, each side's booster and the AI's odds and score band.
#pragma once

#include <array>
#include <string>

#include "levels/level_rules.h"

namespace levels {

struct LevelConfig {
  int level = 0;
  std::string aiName;
  Booster playerBooster = Booster::None;
  // 0 on a side without funny objects; otherwise the fun types of the three objects, left to right.
  std::array<int, 3> playerFunTypes{};
  Booster aiBooster = Booster::None;
  std::array<int, 3> aiFunTypes{};
  // Whole percent, 0 to 100.
  int aiRingSuccessPossibility = 0;
  int aiFlySawSuccessPossibility = 0;
  int aiFunPossibility = 0;
  int aiFailPossibility = 0;
  // Points.
  int aiMinScore = 0;
  int aiMaxScore = 0;
};

// "Level" + level + ".json".
std::string levelFileName(int level);

// The file's text: one JSON object, members in the game's order, two-space indent, closing newline; the same
// layout as the hand-made files.
std::string levelFileText(const LevelConfig& config);

}  // namespace levels
