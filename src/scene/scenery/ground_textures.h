// The small tiling textures of the seven grounds: grey grain (blades, ripples, cracks, sparkle) that the
// ground material's colour tints, so the near ground shows it is a surface and not a flat colour.
#pragma once

#include <memory>

#include "engine/ui/ui_painter.h"

namespace scene {

// By ground index (as the ground materials: 0 meadow ... 6 night meadow); the same picture for the life
// of the program.
std::shared_ptr<const engine::Picture> groundTexture(int groundIndex);

}  // namespace scene
