// Reading a level file's text: every member checked against what a level file may hold. A member that is
// absent, of the wrong type, out of its range, unknown or given twice is named in a complaint and played as
// a sane value instead: the level rules' for the AI's odds and score band, no booster for a side whose
// booster members make no sense. The shipped files raise no complaint.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/game_config.h"

namespace game_flow {

struct LevelFileReading {
  GameConfig::Config config;
  // One line each, naming the member (without the file, which the caller knows), what is wrong with it
  // and what the game plays instead.
  std::vector<std::string> complaints;
};

// The file of `level` (whose rules stand in for bad values); nothing when the text is not one JSON object.
std::optional<LevelFileReading> readLevelFile(std::string_view text, int level);

}  // namespace game_flow
