// Painting the pressing hand from a few rounded figures given by their signed distance: the finger, the
// fist with its curled knuckles, the thumb and the sleeve, outlined in the panels' ink.
#include "scene/tutorial/tutorial_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/math.h"
#include "engine/ui/pictures.h"
#include "engine/ui/ui_painter.h"

namespace scene::pictures {
namespace {

using engine::Vector2;

constexpr const char* kPressingHand = "UI/Tutorial Hand";
// Painted at the size it is shown at on the 1080 × 1920 canvas, so the outline keeps its weight.
constexpr int kHandPixels = 240;
constexpr int kSubsamples = 4;
// Hand units: (0, 0) the middle of the picture, y up, ±0.5 its edges. The outline's width in them.
constexpr float kOutline = 0.024f;

constexpr engine::Color kSkin{1.0f, 0.86f, 0.72f, 1.0f};
constexpr engine::Color kSleeve{0.18f, 0.55f, 1.0f, 1.0f};  // the player's blue
constexpr engine::Color kInk{0.16f, 0.18f, 0.28f, 1.0f};

float capsule(Vector2 p, Vector2 a, Vector2 b, float radius) {
  const Vector2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + t * ab)) - radius;
}

float roundBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
  const Vector2 q = glm::abs(p - centre) - half + Vector2(radius);
  return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float disc(Vector2 p, Vector2 centre, float radius) { return glm::length(p - centre) - radius; }

// The index finger points straight down to the fingertip at (−0.06, −0.47).
float finger(Vector2 p) { return capsule(p, {-0.06f, -0.395f}, {-0.06f, 0.02f}, 0.075f); }

float fist(Vector2 p) {
  float d = roundBox(p, {0.07f, 0.11f}, {0.18f, 0.15f}, 0.09f);
  for (const auto& [x, y, r] :
       std::array<std::array<float, 3>, 3>{{{0.05f, -0.03f, 0.07f}, {0.14f, -0.02f, 0.065f}, {0.21f, 0.02f, 0.06f}}}) {
    d = std::min(d, disc(p, {x, y}, r));
  }
  return std::min(d, capsule(p, {-0.13f, 0.13f}, {-0.17f, -0.01f}, 0.055f));
}

float sleeve(Vector2 p) { return roundBox(p, {0.07f, 0.36f}, {0.16f, 0.09f}, 0.03f); }

// What one sample of the picture shows, front to back: the hand over the sleeve, each with its outline, and
// the crease where the finger leaves the fist.
engine::Color sampleAt(Vector2 p) {
  const float hand = std::min(finger(p), fist(p));
  if (hand < 0.0f) {
    const bool crease = std::abs(finger(p)) < kOutline * 0.45f && fist(p) < 0.0f && p.y < 0.09f;
    return crease ? kInk : kSkin;
  }
  if (hand < kOutline) return kInk;
  const float cuff = sleeve(p);
  if (cuff < 0.0f) return kSleeve;
  if (cuff < kOutline) return kInk;
  return {0.0f, 0.0f, 0.0f, 0.0f};
}

engine::Picture paintHand() {
  engine::Picture picture;
  picture.width = kHandPixels;
  picture.height = kHandPixels;
  picture.rgba.assign(static_cast<size_t>(kHandPixels) * kHandPixels * 4, 0);
  const float n = static_cast<float>(kSubsamples * kSubsamples);
  for (int y = 0; y < kHandPixels; ++y) {
    for (int x = 0; x < kHandPixels; ++x) {
      // Straight alpha: the colour is the covered samples' mean, the alpha their share.
      float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
      for (int sy = 0; sy < kSubsamples; ++sy) {
        for (int sx = 0; sx < kSubsamples; ++sx) {
          const Vector2 p{(x + (sx + 0.5f) / kSubsamples) / kHandPixels - 0.5f,
                          0.5f - (y + (sy + 0.5f) / kSubsamples) / kHandPixels};
          const engine::Color c = sampleAt(p);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      std::uint8_t* pixel = &picture.rgba[(static_cast<size_t>(y) * kHandPixels + x) * 4];
      if (a > 0.0f) {
        pixel[0] = static_cast<std::uint8_t>(std::lround(255.0f * r / a));
        pixel[1] = static_cast<std::uint8_t>(std::lround(255.0f * g / a));
        pixel[2] = static_cast<std::uint8_t>(std::lround(255.0f * b / a));
      }
      pixel[3] = static_cast<std::uint8_t>(std::lround(255.0f * a / n));
    }
  }
  return picture;
}

}  // namespace

std::string pressingHand() {
  // Promised, not painted: painted the first time a lesson shows it, and then read from the picture cache
  // at later starts.
  engine::Pictures::defineOnce(kPressingHand, paintHand);
  return kPressingHand;
}

}  // namespace scene::pictures
