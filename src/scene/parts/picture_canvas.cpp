// Straight-alpha "over" compositing and the distance functions of the scenery's shapes.
#include "scene/parts/picture_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace scene {

PictureCanvas::PictureCanvas(int width, int height, engine::Color bleed)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_, engine::Color{bleed.r, bleed.g, bleed.b, 0.0f}) {}

void PictureCanvas::over(int x, int y, const engine::Color& color, float coverage) {
  // Pixels off the canvas are skipped, so callers may paint shapes that hang over an edge.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
  // Leaving here also keeps the divisions below sound, since `out` is never less than `a`.
  if (a <= 0.0f) return;
  engine::Color& below = pixels_[static_cast<size_t>(y) * width_ + x];
  // What still shows of the old pixel. Red 1 at alpha 0.5 over red 0 at alpha 0.5 keeps 0.25, so
  // alpha becomes 0.75 and red 0.5 / 0.75, about 0.67. Over a clear pixel nothing is kept and the
  // bleed colour drops out.
  const float kept = below.a * (1.0f - a);
  const float out = a + kept;
  below.r = (color.r * a + below.r * kept) / out;
  below.g = (color.g * a + below.g * kept) / out;
  below.b = (color.b * a + below.b * kept) / out;
  below.a = out;
}

void PictureCanvas::shape(engine::Vector2 min, engine::Vector2 max,
                          const std::function<float(engine::Vector2)>& distance,
                          const std::function<engine::Color(engine::Vector2)>& colour) {
  // Rounds outward to whole pixels, then clips to the canvas. The soft edge reaches half a pixel
  // past the outline, so `min` and `max` need that margin or it is cut off.
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(max.x)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(max.y)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const engine::Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // Distance -0.5 or less covers the pixel fully, 0 covers half, 0.25 a quarter, and 0.5 or
      // more nothing.
      const float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
      if (coverage > 0.0f) over(x, y, colour(p), coverage);
    }
  }
}

engine::Picture PictureCanvas::picture() const {
  engine::Picture picture;
  picture.width = width_;
  picture.height = height_;
  picture.rgba.resize(pixels_.size() * 4);
  // Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1.0 stays 255.
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (size_t i = 0; i < pixels_.size(); ++i) {
    picture.rgba[i * 4 + 0] = byte(pixels_[i].r);
    picture.rgba[i * 4 + 1] = byte(pixels_[i].g);
    picture.rgba[i * 4 + 2] = byte(pixels_[i].b);
    picture.rgba[i * 4 + 3] = byte(pixels_[i].a);
  }
  return picture;
}

float circleDistance(engine::Vector2 p, engine::Vector2 centre, float radius) {
  return glm::length(p - centre) - radius;
}

float segmentDistance(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
  const engine::Vector2 ab = b - a;
  // How far along the segment the nearest point lies, held to its ends. Equal ends give 0,
  // avoiding a division by zero, and the result is the distance to that point.
  const float along = glm::dot(ab, ab) > 0.0f ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * along));
}

float roundedBoxDistance(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 half, float radius) {
  // Measures from a box shrunk by the radius, which is subtracted again at the end. With half (10,
  // 6) and radius 2, a point (11, 8) from the centre gives q = (3, 4) and distance 5 - 2 = 3.
  const engine::Vector2 q = glm::abs(p - centre) - (half - radius);
  return glm::length(glm::max(q, engine::Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float smoothstep(float edge0, float edge1, float x) {
  // The edges must differ. Given in descending order they make a falling ramp.
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

engine::Color mix(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace scene
