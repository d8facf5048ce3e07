// The colours of the scene's times of day, one palette per thing the level style colours (light, fog,
// mountains, sky gradient), and the ground materials of the level bands. Entry 16 is the morning of the
// first levels, entry 0 the night from level 81.
#pragma once

#include <array>
#include <string_view>

#include "engine/render/materials.h"
#include "engine/ui/ui_painter.h"

namespace scene::palettes {

inline constexpr int kEntries = 17;
using Palette = std::array<engine::Color, kEntries>;

const Palette& lightColors();
const Palette& fogColors();
const Palette& mountainFrontColors();
const Palette& mountainBackColors();
const Palette& skyGradientColors();

inline constexpr int kGroundKinds = 7;

struct GroundLook {
  std::string_view material;  // the material's name
  engine::Color color;
};

// By ground index of the level bands: meadow, sand, dry grass, rock, dark grass, snow, night meadow.
const std::array<GroundLook, kGroundKinds>& groundLooks();

}  // namespace scene::palettes
