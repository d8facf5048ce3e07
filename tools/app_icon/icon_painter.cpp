// The icon's shapes, laid out on a unit square (x right, y down) and painted four times larger than asked,
// then averaged down, as the tools' raster covers whole pixels only.
#include "app_icon/icon_painter.h"

#include <cmath>

namespace app_icon {
namespace {

constexpr int kSmoothing = 4;

// The menu's sky (top and horizon), grass, the plank's wood and the two acrobats' shirts.
constexpr drawing::Rgb kSkyTop{74, 150, 236};
constexpr drawing::Rgb kSkyHorizon{178, 220, 250};
constexpr drawing::Rgb kGrass{76, 178, 80};
constexpr drawing::Rgb kGrassStripe{62, 156, 68};
constexpr drawing::Rgb kWood{196, 126, 62};
constexpr drawing::Rgb kFulcrum{110, 116, 140};
constexpr drawing::Rgb kSkin{246, 200, 160};
constexpr drawing::Rgb kPlayerShirt{232, 72, 59};
constexpr drawing::Rgb kRivalShirt{61, 111, 224};
constexpr drawing::Rgb kTrousers{44, 52, 84};
constexpr float kHorizon = 0.70f;

// Shapes in unit coordinates on an image `scale` pixels wide.
struct Painter {
  drawing::Image& image;
  float scale;

  void disc(float x, float y, float radius, drawing::Rgb color) const {
    image.fillDisc(x * scale, y * scale, radius * scale, color);
  }
  void limb(float x0, float y0, float x1, float y1, float radius, drawing::Rgb color) const {
    image.fillCapsule(x0 * scale, y0 * scale, x1 * scale, y1 * scale, radius * scale, color);
  }
};

drawing::Rgb mix(drawing::Rgb a, drawing::Rgb b, float t) {
  const auto channel = [t](std::uint8_t from, std::uint8_t to) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

void paintScene(drawing::Image& image) {
  const int side = image.width();
  const float horizon = kHorizon * static_cast<float>(side);
  for (int y = 0; y < side; ++y) {
    const float along = static_cast<float>(y) / horizon;
    const drawing::Rgb sky = mix(kSkyTop, kSkyHorizon, along < 1.0f ? along : 1.0f);
    const bool stripe = y >= horizon && (static_cast<int>((y - horizon) / (0.06f * side)) % 2) == 1;
    image.fillRect(0, y, side, 1, y < horizon ? sky : (stripe ? kGrassStripe : kGrass));
  }
  const Painter paint{image, static_cast<float>(side)};
  // The fulcrum: a wedge narrowing from the grass up to the plank's pivot.
  for (float t = 0.0f; t <= 1.0f; t += 0.5f / static_cast<float>(side)) {
    const float y = 0.78f - 0.12f * t;
    const float half = 0.07f * (1.0f - t) + 0.012f;
    paint.limb(0.5f - half, y, 0.5f + half, y, 0.004f, kFulcrum);
  }
  // The plank, low on the left where the player's acrobat crouches.
  paint.limb(0.16f, 0.72f, 0.84f, 0.60f, 0.028f, kWood);
  // The player: crouched on the low end, knees bent, arms up.
  paint.limb(0.25f, 0.60f, 0.23f, 0.69f, 0.030f, kTrousers);
  paint.limb(0.25f, 0.60f, 0.27f, 0.50f, 0.036f, kPlayerShirt);
  paint.limb(0.27f, 0.52f, 0.20f, 0.44f, 0.014f, kPlayerShirt);
  paint.limb(0.27f, 0.52f, 0.34f, 0.45f, 0.014f, kPlayerShirt);
  paint.disc(0.275f, 0.445f, 0.040f, kSkin);
  // The rival, tumbling high above the raised end: tucked, upside down mid-flip.
  paint.limb(0.66f, 0.26f, 0.74f, 0.34f, 0.040f, kRivalShirt);
  paint.limb(0.66f, 0.26f, 0.62f, 0.18f, 0.032f, kTrousers);
  paint.limb(0.62f, 0.18f, 0.70f, 0.15f, 0.028f, kTrousers);
  paint.limb(0.73f, 0.31f, 0.80f, 0.24f, 0.014f, kRivalShirt);
  paint.disc(0.775f, 0.375f, 0.042f, kSkin);
  // Its trail: three puffs curving down to the end it left.
  paint.disc(0.83f, 0.44f, 0.018f, kSkyHorizon);
  paint.disc(0.85f, 0.50f, 0.014f, kSkyHorizon);
  paint.disc(0.85f, 0.55f, 0.010f, kSkyHorizon);
}

}  // namespace

drawing::Image paintIcon(int size) {
  drawing::Image large(size * kSmoothing, size * kSmoothing, kSkyTop);
  paintScene(large);
  drawing::Image icon(size, size, kSkyTop);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < kSmoothing; ++dy) {
        const std::uint8_t* row = large.row(y * kSmoothing + dy) + x * kSmoothing * 3;
        for (int dx = 0; dx < kSmoothing * 3; ++dx) sum[dx % 3] += row[dx];
      }
      constexpr int kCount = kSmoothing * kSmoothing;
      icon.set(x, y,
               {static_cast<std::uint8_t>(sum[0] / kCount), static_cast<std::uint8_t>(sum[1] / kCount),
                static_cast<std::uint8_t>(sum[2] / kCount)});
    }
  }
  return icon;
}

}  // namespace app_icon
