// Painting the sky's pictures. Sizes are picture pixels; the sky canvas shows them at about two reference
// pixels each (one window pixel in the default 540 × 960 window), so edges stay crisp without large pictures.
#include "scene/scenery/scenery_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "scene/parts/picture_canvas.h"

namespace scene::scenery_pictures {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

constexpr float kPi = 3.14159265f;
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A fixed little generator, so the same stars and ridges come out every run.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
  float between(float low, float high) { return low + (high - low) * next(); }

 private:
  std::uint32_t state_;
};

Color withAlpha(Color c, float alpha) {
  c.a = alpha;
  return c;
}

// --- mountains ---

// The ridges are laid out in spans of this many picture pixels (three canvas widths), measured from the
// picture's centre; a wider picture carries them on past both sides.
constexpr float kRidgeSpan = 1620.0f;

// Where a column lies along the ridge: 0.5 at the picture's centre, one more every span to the right.
float along(int x, int width) {
  return 0.5f + (static_cast<float>(x) + 0.5f - static_cast<float>(width) / 2.0f) / kRidgeSpan;
}

struct Peak {
  float centre;  // along the ridge (0.5: the picture's centre)
  float height;  // share of the rows above the foot
  float halfWidth;
};

// The back range: steep, faceted peaks. The middle (what a 9:16 window shows, 0.33 to 0.67) has the
// tallest peak left of centre and a lower shoulder right of it, so the view is never symmetrical.
constexpr std::array<Peak, 20> kBackPeaks{{{-0.30f, 0.72f, 0.08f},
                                           {-0.20f, 0.86f, 0.09f},
                                           {-0.07f, 0.64f, 0.08f},
                                           {0.03f, 0.66f, 0.08f},
                                           {0.12f, 0.84f, 0.09f},
                                           {0.22f, 0.60f, 0.07f},
                                           {0.30f, 0.76f, 0.08f},
                                           {0.405f, 0.95f, 0.075f},
                                           {0.465f, 0.68f, 0.05f},
                                           {0.555f, 0.80f, 0.07f},
                                           {0.635f, 0.62f, 0.06f},
                                           {0.70f, 0.86f, 0.08f},
                                           {0.79f, 0.70f, 0.07f},
                                           {0.87f, 0.90f, 0.09f},
                                           {0.95f, 0.64f, 0.07f},
                                           {1.02f, 0.75f, 0.08f},
                                           {1.12f, 0.84f, 0.09f},
                                           {1.23f, 0.66f, 0.08f},
                                           {1.32f, 0.78f, 0.08f}}};

// Mist: clear over the lowest third of the foot, solid a little above the horizon. The ground's far edge
// cuts the picture at different heights as the field of view changes (lowest at 40°, highest at 75°, about
// two thirds down the foot); below the mist's start that cut shows nothing but fog colour on both sides.
float mist(float rowsUp, float footRows) { return smoothstep(footRows * 0.33f, footRows * 1.15f, rowsUp); }

Picture backRange(int width, int height, float footRows) {
  const float span = static_cast<float>(height) - footRows - 4.0f;
  PictureCanvas canvas(width, height, kWhite);
  for (int x = 0; x < width; ++x) {
    const float u = along(x, width);
    // The highest peak over this column decides its ridge and which of its slopes the column is on.
    float ridge = 0.30f;
    const Peak* owner = &kBackPeaks[0];
    for (const Peak& peak : kBackPeaks) {
      const float h = peak.height * (1.0f - std::abs(u - peak.centre) / peak.halfWidth);
      if (h > ridge) {
        ridge = h;
        owner = &peak;
      }
    }
    ridge += 0.018f * std::sin(u * 410.0f) + 0.010f * std::sin(u * 1030.0f + 1.3f);
    const float ridgeRows = footRows + ridge * span;
    const float peakX = (owner->centre - 0.5f) * kRidgeSpan + static_cast<float>(width) / 2.0f;
    const float peakRows = footRows + owner->height * span;
    for (int y = 0; y < height; ++y) {
      const float up = static_cast<float>(height - y) - 0.5f;  // rows above the bottom
      const float coverage = std::clamp(ridgeRows - up + 0.5f, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      // The light comes from the left: the left slopes are bright, the right ones shaded, split by a line
      // running down from each peak and leaning a little left, as a ridge would. Lower down the two sides
      // even out, so the split never reaches the misty feet.
      const bool shaded = static_cast<float>(x) > peakX - (peakRows - up) * 0.22f;
      const float contrast = 1.0f - smoothstep(0.0f, 0.55f * span, peakRows - up);
      const float shade = 0.92f + (shaded ? -0.08f : 0.08f) * contrast;
      canvas.over(x, y, {shade, shade, shade, mist(up, footRows)}, coverage);
    }
  }
  return canvas.picture();
}

// The front range: soft rolling hills, a little brighter toward their tops.
Picture frontRange(int width, int height, float footRows) {
  const float span = static_cast<float>(height) - footRows - 3.0f;
  PictureCanvas canvas(width, height, kWhite);
  for (int x = 0; x < width; ++x) {
    const float u = along(x, width);
    const float wave = 0.55f + 0.22f * std::sin(2.0f * kPi * (u * 4.3f + 0.10f)) +
                       0.12f * std::sin(2.0f * kPi * (u * 9.1f + 0.37f)) +
                       0.04f * std::sin(2.0f * kPi * (u * 23.0f + 0.70f));
    const float ridgeRows = footRows + std::clamp(wave, 0.12f, 1.0f) * span;
    for (int y = 0; y < height; ++y) {
      const float up = static_cast<float>(height - y) - 0.5f;
      const float coverage = std::clamp(ridgeRows - up + 0.5f, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      const float shade = 0.90f + 0.10f * std::clamp(up / ridgeRows, 0.0f, 1.0f);
      canvas.over(x, y, {shade, shade, shade, mist(up, footRows)}, coverage);
    }
  }
  return canvas.picture();
}

// --- clouds ---

struct Puff {
  float x, y, radius;
};

Picture paintCloud(int width, int height, const std::vector<Puff>& puffs, float bottom) {
  PictureCanvas canvas(width, height, kWhite);
  const Color underside{0.80f, 0.84f, 0.93f, 1.0f};
  float top = bottom;
  for (const Puff& puff : puffs) top = std::min(top, puff.y - puff.radius);
  canvas.shape(
      {0.0f, 0.0f}, {static_cast<float>(width), static_cast<float>(height)},
      [&](Vector2 p) {
        float d = 1e9f;
        for (const Puff& puff : puffs) d = std::min(d, circleDistance(p, {puff.x, puff.y}, puff.radius));
        return std::max(d, p.y - bottom);  // a flat base, as fair-weather clouds have
      },
      [&](Vector2 p) { return mix(kWhite, underside, smoothstep(top + (bottom - top) * 0.35f, bottom, p.y)); });
  return canvas.picture();
}

}  // namespace

Picture skyGradient(float opaqueShare) {
  constexpr int kWidth = 4;
  constexpr int kHeight = 512;
  PictureCanvas canvas(kWidth, kHeight, kWhite);
  for (int y = 0; y < kHeight; ++y) {
    const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(kHeight);
    const float s = std::clamp((t - opaqueShare) / (1.0f - opaqueShare), 0.0f, 1.0f);
    // Most of the sky keeps its colour; the last stretch above the horizon melts into the haze.
    const float alpha = 1.0f - std::pow(s, 1.6f);
    for (int x = 0; x < kWidth; ++x) canvas.over(x, y, withAlpha(kWhite, alpha), 1.0f);
  }
  return canvas.picture();
}

Picture mountains(Range range, int width, int height, int footRows) {
  const int columns = std::max(width, 1);
  const int rows = std::max(height, footRows + 8);
  return range == Range::Back ? backRange(columns, rows, static_cast<float>(footRows))
                              : frontRange(columns, rows, static_cast<float>(footRows));
}

Picture sun() {
  constexpr int kSize = 256;
  const Vector2 centre{kSize * 0.5f, kSize * 0.5f};
  constexpr float kCore = 50.0f;
  PictureCanvas canvas(kSize, kSize, {1.0f, 0.92f, 0.64f, 1.0f});
  // A wide soft glow, then the disc.
  canvas.shape(
      {0, 0}, {kSize, kSize}, [&](Vector2 p) { return glm::length(p - centre) - (kSize * 0.5f - 1.0f); },
      [&](Vector2 p) {
        const float fall = 1.0f - smoothstep(kCore, kSize * 0.5f, glm::length(p - centre));
        return Color{1.0f, 0.92f, 0.64f, 0.42f * fall * fall};
      });
  canvas.shape(
      {0, 0}, {kSize, kSize}, [&](Vector2 p) { return circleDistance(p, centre, kCore); },
      [](Vector2) {
        return Color{1.0f, 0.98f, 0.88f, 1.0f};
      });
  return canvas.picture();
}

Picture moon() {
  constexpr int kSize = 200;
  const Vector2 centre{kSize * 0.5f, kSize * 0.5f};
  constexpr float kRadius = 52.0f;
  PictureCanvas canvas(kSize, kSize, {0.95f, 0.96f, 1.0f, 1.0f});
  canvas.shape(
      {0, 0}, {kSize, kSize}, [&](Vector2 p) { return glm::length(p - centre) - (kSize * 0.5f - 1.0f); },
      [&](Vector2 p) {
        const float fall = 1.0f - smoothstep(kRadius * 0.8f, kSize * 0.5f, glm::length(p - centre));
        return Color{0.90f, 0.93f, 1.0f, 0.22f * fall * fall};
      });
  // A crescent lit from the lower left: the disc less a disc shifted up and right.
  const Vector2 bite = centre + Vector2(24.0f, -16.0f);
  canvas.shape(
      {0, 0}, {kSize, kSize},
      [&](Vector2 p) { return std::max(circleDistance(p, centre, kRadius), -circleDistance(p, bite, 46.0f)); },
      [](Vector2) {
        return Color{0.98f, 0.97f, 0.90f, 1.0f};
      });
  return canvas.picture();
}

Picture cloud(int variant) {
  switch (variant) {
    case 0:
      return paintCloud(400, 200, {{110, 132, 48}, {172, 100, 68}, {246, 112, 60}, {306, 138, 42}, {80, 150, 28}},
                        172.0f);
    case 1:
      return paintCloud(320, 150, {{80, 100, 36}, {140, 78, 50}, {205, 92, 42}, {252, 112, 28}}, 130.0f);
    default:
      return paintCloud(480, 170, {{90, 124, 34}, {160, 100, 50}, {240, 88, 58}, {318, 104, 46}, {392, 126, 30}},
                        150.0f);
  }
}

Picture balloon() {
  constexpr int kWidth = 200;
  constexpr int kHeight = 300;
  constexpr float kCx = 100.0f;
  constexpr float kEquator = 110.0f;
  constexpr float kRadius = 80.0f;
  constexpr float kNeckY = 212.0f;
  constexpr float kNeckHalf = 18.0f;
  PictureCanvas canvas(kWidth, kHeight, {0.93f, 0.32f, 0.30f, 1.0f});
  // The envelope: a ball above its equator, narrowing smoothly to the neck below it.
  auto halfWidth = [&](float y) {
    if (y <= kEquator) return std::sqrt(std::max(0.0f, kRadius * kRadius - (y - kEquator) * (y - kEquator)));
    const float t = std::clamp((y - kEquator) / (kNeckY - kEquator), 0.0f, 1.0f);
    return kNeckHalf + (kRadius - kNeckHalf) * std::cos(t * kPi * 0.5f);
  };
  const Color red{0.93f, 0.32f, 0.30f, 1.0f};
  const Color yellow{1.0f, 0.84f, 0.32f, 1.0f};
  canvas.shape(
      {0, 0}, {kWidth, kNeckY + 2},
      [&](Vector2 p) {
        if (p.y <= kEquator) return circleDistance(p, {kCx, kEquator}, kRadius);
        return std::max(std::abs(p.x - kCx) - halfWidth(p.y), p.y - kNeckY);
      },
      [&](Vector2 p) {
        // Six gores that curve with the envelope, lit from the left.
        const float across = std::clamp((p.x - kCx) / std::max(halfWidth(p.y), 1.0f), -1.0f, 1.0f);
        const int gore = static_cast<int>(std::floor((std::asin(across) / (kPi * 0.5f) + 1.0f) * 3.0f));
        const Color base = gore % 2 == 0 ? red : yellow;
        const float light = 1.0f - 0.22f * smoothstep(-0.4f, 1.0f, across);
        return Color{base.r * light, base.g * light, base.b * light, 1.0f};
      });
  const Color rope{0.36f, 0.26f, 0.18f, 1.0f};
  for (const auto& ropeEnds : {std::pair<Vector2, Vector2>{{86, kNeckY}, {90, 258}}, {{114, kNeckY}, {110, 258}}}) {
    // Named copies: a lambda may not capture a structured binding everywhere we build.
    const Vector2 top = ropeEnds.first;
    const Vector2 bottom = ropeEnds.second;
    canvas.shape(
        {70, kNeckY - 2}, {130, 262}, [&](Vector2 p) { return segmentDistance(p, top, bottom) - 1.2f; },
        [&](Vector2) { return rope; });
  }
  canvas.shape(
      {70, 250}, {130, 290},
      [](Vector2 p) {
        return roundedBoxDistance(p, {100, 270}, {17, 14}, 3);
      },
      [](Vector2 p) {
        return p.y < 261 ? Color{0.50f, 0.32f, 0.18f, 1.0f} : Color{0.66f, 0.45f, 0.26f, 1.0f};
      });
  return canvas.picture();
}

Picture birds() {
  constexpr int kWidth = 320;
  constexpr int kHeight = 180;
  const Color ink{0.13f, 0.14f, 0.20f, 1.0f};
  PictureCanvas canvas(kWidth, kHeight, ink);
  struct Bird {
    float x, y, span, lift;  // lift: how high the wing tips are held (share of the span): the wing beat
  };
  for (const Bird& bird : {Bird{70, 70, 34, 0.45f}, Bird{130, 48, 26, 0.25f}, Bird{178, 86, 30, 0.55f},
                           Bird{236, 60, 22, 0.35f}, Bird{268, 104, 18, 0.5f}}) {
    // Each wing a curve from the body up over the wrist and down to the tip: a gull seen from afar.
    std::vector<Vector2> points;
    for (int side = -1; side <= 1; side += 2) {
      const Vector2 wrist{0.4f * bird.span, 0.55f * bird.span};
      const Vector2 tip{bird.span, bird.lift * bird.span * 0.5f};
      for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        const Vector2 q = 2.0f * (1.0f - t) * t * wrist + t * t * tip;  // a quadratic curve from the body
        points.push_back({bird.x + static_cast<float>(side) * q.x, bird.y - q.y});
      }
    }
    const float thickness = std::max(2.2f, bird.span * 0.09f);
    canvas.shape(
        {bird.x - bird.span - 4, bird.y - bird.span - 4}, {bird.x + bird.span + 4, bird.y + bird.span + 4},
        [&](Vector2 p) {
          float d = 1e9f;
          for (size_t i = 0; i + 1 < points.size(); ++i) {
            if (i == 10) continue;  // the two wings are separate curves
            d = std::min(d, segmentDistance(p, points[i], points[i + 1]));
          }
          return d - thickness * 0.5f;
        },
        [&](Vector2) { return ink; });
  }
  return canvas.picture();
}

Picture stars() {
  constexpr int kWidth = 540;
  constexpr int kHeight = 420;
  PictureCanvas canvas(kWidth, kHeight, kWhite);
  Scatter scatter(20240611u);
  const std::array<Color, 3> tints{{{1.0f, 1.0f, 1.0f, 1.0f}, {0.82f, 0.88f, 1.0f, 1.0f}, {1.0f, 0.94f, 0.80f, 1.0f}}};
  for (int i = 0; i < 120; ++i) {
    const Vector2 at{scatter.between(4, kWidth - 4), scatter.between(4, kHeight - 4)};
    const float radius = scatter.between(0.6f, 1.6f);
    const Color tint = withAlpha(tints[i % 3], scatter.between(0.45f, 1.0f));
    canvas.shape(
        at - Vector2(3), at + Vector2(3), [&](Vector2 p) { return circleDistance(p, at, radius); },
        [&](Vector2) { return tint; });
  }
  // A few bright ones with a glow and a four-pointed twinkle.
  for (int i = 0; i < 7; ++i) {
    const Vector2 at{scatter.between(20, kWidth - 20), scatter.between(20, kHeight - 20)};
    const float arm = scatter.between(7.0f, 12.0f);
    canvas.shape(
        at - Vector2(arm + 2), at + Vector2(arm + 2), [&](Vector2 p) { return glm::length(p - at) - arm; },
        [&](Vector2 p) {
          const float fall = 1.0f - smoothstep(0.0f, arm, glm::length(p - at));
          return withAlpha(kWhite, 0.35f * fall * fall);
        });
    canvas.shape(
        at - Vector2(arm + 2), at + Vector2(arm + 2),
        [&](Vector2 p) {
          const Vector2 d = glm::abs(p - at);
          const float taper = 0.9f * (1.0f - std::max(d.x, d.y) / arm);
          return std::min(d.x, d.y) - std::max(taper, 0.0f);
        },
        [](Vector2) { return kWhite; });
    canvas.shape(
        at - Vector2(4), at + Vector2(4), [&](Vector2 p) { return circleDistance(p, at, 2.0f); },
        [](Vector2) { return kWhite; });
  }
  return canvas.picture();
}

}  // namespace scene::scenery_pictures
