// The generated stretch of levels, from the first level after the hand-made ones to the last level shipped.
#pragma once

#include <vector>

#include "level_file.h"

namespace level_generator {

inline constexpr int kFirstGeneratedLevel = 41;
inline constexpr int kLastGeneratedLevel = 1000;

// Levels kFirstGeneratedLevel to kLastGeneratedLevel in order; the same every run.
std::vector<LevelConfig> generateLevels();

}  // namespace level_generator
