// The level bands of the scene's look, tested from the highest level down.
#include "levels/environment_style.h"

#include <array>

namespace game_flow {
namespace {

struct Band {
  int firstLevel;
  EnvironmentStyle style;
};

// Morning at level 1 (colour entry 16) to night from level 81 (entry 0).
constexpr std::array<Band, 17> kBands{{
    {81, {6, 0}}, {76, {6, 1}}, {71, {5, 2}}, {66, {5, 3}}, {61, {4, 4}}, {56, {4, 5}},
    {51, {4, 6}}, {46, {3, 7}}, {41, {3, 8}}, {36, {3, 9}}, {31, {2, 10}}, {26, {2, 11}},
    {21, {1, 12}}, {16, {1, 13}}, {11, {0, 14}}, {6, {0, 15}}, {1, {0, 16}},
}};

}  // namespace

std::optional<EnvironmentStyle> environmentStyleForLevel(int level) {
  for (const Band& band : kBands) {
    if (level >= band.firstLevel) return band.style;
  }
  return std::nullopt;
}

}  // namespace game_flow
