// The scene's look by level: every five levels the colours step one entry along the palettes, and over
// wider bands the ground changes its material.
#pragma once

#include <optional>

namespace game_flow {

struct EnvironmentStyle {
  int groundMaterialIndex;
  int colourIndex;  // the same entry of the light, fog, mountain and sky-gradient palettes
};

// Nothing for levels below 1: the scene keeps the style it has.
std::optional<EnvironmentStyle> environmentStyleForLevel(int level);

}  // namespace game_flow
