// Hashing lattice values and easing between them.
#include "scene/parts/tile_noise.h"

#include <cmath>

namespace scene {

float tileLattice(int x, int y, int cellsX, int cellsY, std::uint32_t seed) {
  // The remainder of a negative number is negative in C++, so the period is added and the
  // remainder taken again: with period 8, -1 becomes 7.
  const auto wrap = [](int v, int period) { return static_cast<std::uint32_t>(((v % period) + period) % period); };
  std::uint32_t h = wrap(x, cellsX) * 374761393u + wrap(y, cellsY) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Keeps 16 bits, so both 0 and 1 can come out.
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float tileNoise(float x, float y, int size, int cellsX, int cellsY, std::uint32_t seed) {
  // Pixels to cells: in a 256-pixel tile of 8 cells, x = 40 gives 1.25, a quarter into cell 1.
  const float fx = x / static_cast<float>(size) * static_cast<float>(cellsX);
  const float fy = y / static_cast<float>(size) * static_cast<float>(cellsY);
  const int ix = static_cast<int>(std::floor(fx));
  const int iy = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(ix);
  const float ty = fy - static_cast<float>(iy);
  // Eased weights are flat at lattice points, so neighbouring cells meet without a crease.
  const float sx = tx * tx * (3.0f - 2.0f * tx);
  const float sy = ty * ty * (3.0f - 2.0f * ty);
  const float a =
      tileLattice(ix, iy, cellsX, cellsY, seed) * (1.0f - sx) + tileLattice(ix + 1, iy, cellsX, cellsY, seed) * sx;
  const float b = tileLattice(ix, iy + 1, cellsX, cellsY, seed) * (1.0f - sx) +
                  tileLattice(ix + 1, iy + 1, cellsX, cellsY, seed) * sx;
  return a * (1.0f - sy) + b * sy;
}

}  // namespace scene
