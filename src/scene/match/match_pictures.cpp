// Painting the panels' pictures: shapes from the engine's painter, and two icons drawn here from simple
// figures (a loudspeaker with sound waves or a cross, two pause bars), each on a white disc.
#include "scene/match/match_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

#include "engine/ui/picture_painting.h"
#include "engine/ui/pictures.h"

namespace scene::pictures {
namespace {

using engine::Vector2;

// The icons' ink: the same dark blue as the panels' text.
constexpr engine::Color kIconInk{0.16f, 0.18f, 0.28f, 1.0f};
// Subsamples per pixel along each axis: enough for smooth edges on figures given as inside-tests.
constexpr int kSubsamples = 4;
// Reference pixels: shapes at least this wide and tall, with corners rounded by at least a quarter of it,
// are painted at half size.
constexpr float kHalfSizeFrom = 96.0f;

std::string sizeName(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

// Inside-tests take a point in icon units: (0, 0) the centre of the disc, y up, ±0.5 its edge.
using Figure = std::function<bool(Vector2)>;

// A white disc with `figure` in ink on it.
engine::Picture paintIcon(int diameter, const Figure& figure) {
  engine::Picture picture = engine::circle(diameter);
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      int inside = 0;
      for (int sy = 0; sy < kSubsamples; ++sy) {
        for (int sx = 0; sx < kSubsamples; ++sx) {
          const Vector2 p{(x + (sx + 0.5f) / kSubsamples) / diameter - 0.5f,
                          0.5f - (y + (sy + 0.5f) / kSubsamples) / diameter};
          if (figure(p)) ++inside;
        }
      }
      const float ink = static_cast<float>(inside) / (kSubsamples * kSubsamples);
      std::uint8_t* pixel = &picture.rgba[(static_cast<size_t>(y) * diameter + x) * 4];
      pixel[0] = static_cast<std::uint8_t>(std::lround(255.0f * (1.0f - ink) + 255.0f * kIconInk.r * ink));
      pixel[1] = static_cast<std::uint8_t>(std::lround(255.0f * (1.0f - ink) + 255.0f * kIconInk.g * ink));
      pixel[2] = static_cast<std::uint8_t>(std::lround(255.0f * (1.0f - ink) + 255.0f * kIconInk.b * ink));
    }
  }
  return picture;
}

bool inBox(Vector2 p, Vector2 min, Vector2 max) { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

float distanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + t * ab));
}

// The loudspeaker: a box and a cone opening to the right, left of the centre.
bool speaker(Vector2 p) {
  if (inBox(p, {-0.27f, -0.08f}, {-0.14f, 0.08f})) return true;
  // The cone widens from 0.08 at x = -0.14 to 0.22 at x = 0.02.
  if (p.x < -0.14f || p.x > 0.02f) return false;
  const float halfHeight = 0.08f + (p.x + 0.14f) / 0.16f * 0.14f;
  return std::abs(p.y) <= halfHeight;
}

// Two arcs of sound to the right of the cone.
bool waves(Vector2 p) {
  const Vector2 centre{0.0f, 0.0f};
  const float r = glm::length(p - centre);
  const float angle = std::atan2(p.y, p.x - centre.x);
  if (p.x <= 0.06f || std::abs(angle) > std::numbers::pi_v<float> / 4.0f) return false;
  return std::abs(r - 0.13f) < 0.028f || std::abs(r - 0.23f) < 0.028f;
}

bool cross(Vector2 p) {
  return distanceToSegment(p, {0.09f, -0.09f}, {0.27f, 0.09f}) < 0.03f ||
         distanceToSegment(p, {0.09f, 0.09f}, {0.27f, -0.09f}) < 0.03f;
}

bool pauseBars(Vector2 p) {
  return inBox(p, {-0.15f, -0.18f}, {-0.05f, 0.18f}) || inBox(p, {0.05f, -0.18f}, {0.15f, 0.18f});
}

// Images stretch their picture over their rectangle, and the window shows the reference canvas at about
// half size: big flat shapes painted at half size look the same and cost a quarter of the memory (twice:
// once in the picture table, once as a texture). Small or thin shapes keep every pixel, as their edges are
// most of them.
float paintScale(Vector2 size, float cornerRadius) {
  return std::min(size.x, size.y) >= kHalfSizeFrom && cornerRadius >= kHalfSizeFrom / 4.0f ? 0.5f : 1.0f;
}

using engine::Pictures;

}  // namespace

void defineIcons(int diameter) {
  const float size = static_cast<float>(diameter);
  const int painted = static_cast<int>(std::lround(size * paintScale({size, size}, size * 0.5f)));
  Pictures::defineOnce(kSoundOn, [=] { return paintIcon(painted, [](Vector2 p) { return speaker(p) || waves(p); }); });
  Pictures::defineOnce(kSoundOff, [=] { return paintIcon(painted, [](Vector2 p) { return speaker(p) || cross(p); }); });
  Pictures::defineOnce(kPause, [=] { return paintIcon(painted, pauseBars); });
}

std::string roundedRectangle(Vector2 size, float cornerRadius) {
  const std::string name = "UI/Rounded " + sizeName(size.x) + "x" + sizeName(size.y) + " r" + sizeName(cornerRadius);
  const float scale = paintScale(size, cornerRadius);
  Pictures::defineOnce(name, [=] {
    return engine::roundedRectangle(static_cast<int>(std::lround(size.x * scale)),
                                    static_cast<int>(std::lround(size.y * scale)), cornerRadius * scale);
  });
  return name;
}

std::string disc(float diameter) {
  const std::string name = "UI/Disc " + sizeName(diameter);
  const float scale = paintScale({diameter, diameter}, diameter * 0.5f);
  Pictures::defineOnce(name, [=] { return engine::circle(static_cast<int>(std::lround(diameter * scale))); });
  return name;
}

std::string ring(float diameter, float thickness) {
  const std::string name = "UI/Ring " + sizeName(diameter) + " t" + sizeName(thickness);
  Pictures::defineOnce(name, [=] { return engine::ring(static_cast<int>(std::lround(diameter)), thickness); });
  return name;
}

std::string verticalGradient(const std::string& name, engine::Color top, engine::Color bottom) {
  const std::string pictureName = "UI/Gradient " + name;
  Pictures::defineOnce(pictureName, [=] { return engine::gradient(4, 256, top, bottom); });
  return pictureName;
}

}  // namespace scene::pictures
