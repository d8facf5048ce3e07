// Ground grain from wrapping value noise: every texture tiles without a seam. Values stay between about
// 0.72 and 1, so the grain shades the material's colour and never turns it into another one.
#include "scene/scenery/ground_textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "scene/parts/tile_noise.h"

namespace scene {
namespace {

constexpr int kSize = 64;
constexpr float kPi = 3.14159265f;

float noise(float x, float y, int cellsX, int cellsY, std::uint32_t seed) {
  return tileNoise(x, y, kSize, cellsX, cellsY, seed);
}

enum class Grain { Blades, Ripples, Straw, Cracks, Sparkle, DenseBlades, Flowers };

constexpr std::array<Grain, 7> kGrains{Grain::Blades,      Grain::Ripples, Grain::Straw,  Grain::Cracks,
                                       Grain::DenseBlades, Grain::Sparkle, Grain::Flowers};

float grainAt(Grain grain, float x, float y) {
  const float soft = noise(x, y, 4, 4, 1);
  switch (grain) {
    case Grain::Blades:
      // Tufts: a fine even grain (seen edge-on, streaks would look like speed lines) over patches of
      // lighter and darker grass.
      return 0.80f + 0.10f * noise(x, y, 32, 32, 2) + 0.10f * soft;
    case Grain::DenseBlades:
      return 0.76f + 0.14f * noise(x, y, 32, 32, 3) + 0.10f * soft;
    case Grain::Ripples: {
      // Wind ripples across the sand, gently bent by the noise, and a fine speckle.
      const float ripple = 0.5f + 0.5f * std::sin(2.0f * kPi * (y / kSize * 6.0f + 0.6f * soft));
      return 0.84f + 0.07f * ripple + 0.09f * noise(x, y, 32, 32, 4);
    }
    case Grain::Straw:
      // Dry grass: coarser clumps than the meadow's, with bare patches between them.
      return 0.74f + 0.16f * noise(x, y, 16, 16, 5) + 0.10f * noise(x, y, 32, 32, 6);
    case Grain::Cracks: {
      // Slabs of rock with darker seams where two slabs meet.
      const float slabs = noise(x, y, 8, 8, 7);
      const float seam = 1.0f - std::min(1.0f, std::abs(slabs - 0.5f) * 9.0f);
      return 0.86f + 0.10f * noise(x, y, 16, 16, 8) - 0.14f * seam;
    }
    case Grain::Sparkle: {
      // Snow: nearly even, with soft drifts and a few glints.
      const float glint = noise(x, y, 32, 32, 9) > 0.86f ? 0.06f : 0.0f;
      return 0.90f + 0.05f * soft + 0.04f * noise(x, y, 16, 16, 10) + glint;
    }
    case Grain::Flowers: {
      // The night meadow: dark blades with pale flowers dotted through them, one texel each.
      const float flower =
          tileLattice(static_cast<int>(x), static_cast<int>(y), kSize, kSize, 11) > 0.97f ? 0.22f : 0.0f;
      return 0.74f + 0.12f * noise(x, y, 32, 32, 12) + 0.06f * soft + flower;
    }
  }
  return 1.0f;
}

std::shared_ptr<const engine::Picture> paint(Grain grain) {
  auto picture = std::make_shared<engine::Picture>();
  picture->width = picture->height = kSize;
  picture->rgba.resize(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float v = std::clamp(grainAt(grain, static_cast<float>(x), static_cast<float>(y)), 0.0f, 1.0f);
      const auto byte = static_cast<std::uint8_t>(v * 255.0f + 0.5f);
      std::uint8_t* pixel = &picture->rgba[(static_cast<size_t>(y) * kSize + x) * 4];
      pixel[0] = pixel[1] = pixel[2] = byte;
      pixel[3] = 255;
    }
  }
  return picture;
}

}  // namespace

std::shared_ptr<const engine::Picture> groundTexture(int groundIndex) {
  static const auto textures = [] {
    std::array<std::shared_ptr<const engine::Picture>, kGrains.size()> made;
    for (size_t i = 0; i < kGrains.size(); ++i) made[i] = paint(kGrains[i]);
    return made;
  }();
  return textures[static_cast<size_t>(std::clamp(groundIndex, 0, static_cast<int>(kGrains.size()) - 1))];
}

}  // namespace scene
