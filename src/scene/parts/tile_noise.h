// Wrapping value noise for the textures painted in code (the grounds' grain, the fun costumes' patches):
// the pattern repeats exactly across a picture's edges, so a texture tiles and wraps round a body part
// without a seam.
#pragma once

#include <cstdint>

namespace scene {

// A random value in 0..1 for lattice point (x, y) of a `cellsX` × `cellsY` lattice that wraps.
float tileLattice(int x, int y, int cellsX, int cellsY, std::uint32_t seed);

// Smooth noise in 0..1 at pixel (x, y) of a `size`-pixel square tile of `cellsX` × `cellsY` cells.
float tileNoise(float x, float y, int size, int cellsX, int cellsY, std::uint32_t seed);

}  // namespace scene
