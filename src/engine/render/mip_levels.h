// The smaller levels of a tiling texture, made on the CPU when the picture is made rather than by the GPU
// driver at upload: Mesa's software renderer builds a shader for each mipmap generation and keeps none of
// them in its disk cache, which cost a start of the game about as much as everything else together.
#pragma once

#include <vector>

#include "engine/ui/ui_painter.h"

namespace engine {

// Levels 1, 2, ... down to 1 × 1, each half the size of the one before (rounded down, never below one
// pixel), every pixel the mean of the 2 × 2 pixels it covers (of the 2 × 1 or 1 × 2 once a side is one
// pixel). A picture whose pixels are missing has no levels.
std::vector<Picture> mipLevels(const Picture& picture);

}  // namespace engine
