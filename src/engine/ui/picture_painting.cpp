// Painting shapes pixel by pixel from their signed distance: negative inside, one pixel of fade at the edge.
#include "engine/ui/picture_painting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {
namespace {

// Rounds to the nearest byte; the clamp keeps the sum within 0.5 .. 255.5, so truncation rounds.
std::uint8_t toByte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

void setPixel(Picture& picture, int x, int y, const Color& color, float coverage) {
  std::uint8_t* pixel = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
  pixel[0] = toByte(color.r);
  pixel[1] = toByte(color.g);
  pixel[2] = toByte(color.b);
  pixel[3] = toByte(color.a * coverage);
}

Picture blank(int width, int height) {
  Picture picture;
  picture.width = std::max(width, 0);
  picture.height = std::max(height, 0);
  picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
  return picture;
}

// The pixels [from, to) of a row that lie wholly inside the shape, so need no distance; from >= to: none.
struct SolidSpan {
  int from = 0;
  int to = 0;
};
using SolidSpans = std::function<SolidSpan(int row)>;

// Fills a picture with `color`, each pixel covered as far as the shape's distance at its centre allows.
Picture paintShape(int width, int height, const Color& color, const std::function<float(Vector2)>& distance,
                   const SolidSpans& solidSpans = {}) {
  Picture picture = blank(width, height);
  // Big panels are millions of pixels: the colour's bytes are worked out once, only the edge's alpha varies.
  // Clear pixels keep the colour too, so filtering at the edge never blends toward black.
  const std::uint8_t r = toByte(color.r);
  const std::uint8_t g = toByte(color.g);
  const std::uint8_t b = toByte(color.b);
  const std::uint8_t solid = toByte(color.a);
  std::uint8_t* pixel = picture.rgba.data();
  for (int y = 0; y < picture.height; ++y) {
    const SolidSpan inside = solidSpans ? solidSpans(y) : SolidSpan{};
    for (int x = 0; x < picture.width; ++x, pixel += 4) {
      if (x >= inside.from && x < inside.to) {
        pixel[0] = r;
        pixel[1] = g;
        pixel[2] = b;
        pixel[3] = solid;
        continue;
      }
      const float coverage =
          std::clamp(0.5f - distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), 0.0f, 1.0f);
      pixel[0] = r;
      pixel[1] = g;
      pixel[2] = b;
      pixel[3] = coverage >= 1.0f ? solid : toByte(color.a * coverage);
    }
  }
  return picture;
}

}  // namespace

Picture roundedRectangle(int width, int height, float cornerRadius, Color color) {
  const Vector2 half{width * 0.5f, height * 0.5f};
  const float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
  // Away from the corners every pixel centre lies at least 1.5 pixels inside an edge: fully covered. Big
  // panels are mostly such pixels, and working out their distance was most of the painting time.
  const int corner = static_cast<int>(std::ceil(radius)) + 1;
  const SolidSpans solidSpans = [=](int row) {
    if (row < 1 || row >= height - 1) return SolidSpan{};
    if (row >= corner && row < height - corner) return SolidSpan{1, width - 1};
    return SolidSpan{corner, width - corner};
  };
  return paintShape(
      width, height, color,
      [=](Vector2 p) {
        const Vector2 q = glm::abs(p - half) - (half - radius);
        return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
      },
      solidSpans);
}

Picture circle(int diameter, Color color) {
  const float radius = diameter * 0.5f;
  const Vector2 centre{radius, radius};
  // Pixels whose centres lie 1.5 pixels inside the rim are fully covered: the span of them on each row.
  const float solidRadius = radius - 1.5f;
  const SolidSpans solidSpans = [=](int row) {
    const float dy = static_cast<float>(row) + 0.5f - radius;
    if (solidRadius <= 0.0f || std::abs(dy) >= solidRadius) return SolidSpan{};
    const float halfSpan = std::sqrt(solidRadius * solidRadius - dy * dy);
    return SolidSpan{static_cast<int>(std::ceil(radius - halfSpan - 0.5f)),
                     static_cast<int>(std::floor(radius + halfSpan - 0.5f)) + 1};
  };
  return paintShape(
      diameter, diameter, color, [=](Vector2 p) { return glm::length(p - centre) - radius; }, solidSpans);
}

Picture ring(int diameter, float thickness, Color color) {
  const float radius = diameter * 0.5f;
  const float halfThickness = std::clamp(thickness, 0.0f, radius) * 0.5f;
  const Vector2 centre{radius, radius};
  return paintShape(diameter, diameter, color, [=](Vector2 p) {
    return std::abs(glm::length(p - centre) - (radius - halfThickness)) - halfThickness;
  });
}

Picture gradient(int width, int height, Color from, Color to, GradientDirection direction) {
  Picture picture = blank(width, height);
  const int steps = (direction == GradientDirection::TopToBottom ? picture.height : picture.width) - 1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int step = direction == GradientDirection::TopToBottom ? y : x;
      const float t = steps > 0 ? static_cast<float>(step) / static_cast<float>(steps) : 0.0f;
      const Color blend{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                        from.a + (to.a - from.a) * t};
      setPixel(picture, x, y, blend, 1.0f);
    }
  }
  return picture;
}

}  // namespace engine
