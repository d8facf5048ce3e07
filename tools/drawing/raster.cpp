// Painting by coverage of pixel centres: no anti-aliasing, which keeps the sheet sharp when zoomed in.
#include "drawing/raster.h"

#include <algorithm>
#include <cmath>

namespace drawing {

// Paints shapes into a row-major buffer of three bytes per pixel. Discs are capsules of zero
// length, and rectangles and capsules both write through set(), whose bounds check clips them at
// the picture's edges.
Rgb shade(Rgb color, float factor) {
  auto scale = [factor](std::uint8_t channel) {
    // Clamped before the cast, as converting an out-of-range float is undefined: 200 * 1.5 becomes
    // 255.
    return static_cast<std::uint8_t>(std::clamp(channel * factor, 0.0f, 255.0f));
  };
  return {scale(color.r), scale(color.g), scale(color.b)};
}

Image::Image(int width, int height, Rgb background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 3) {
  fillRect(0, 0, width, height, background);
}

void Image::set(int x, int y, Rgb color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // In a picture 10 wide, pixel (2, 1) starts at byte (10 + 2) * 3 = 36.
  std::uint8_t* pixel = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 3];
  pixel[0] = color.r;
  pixel[1] = color.g;
  pixel[2] = color.b;
}

void Image::fillRect(int x, int y, int width, int height, Rgb color) {
  for (int py = y; py < y + height; ++py) {
    for (int px = x; px < x + width; ++px) set(px, py, color);
  }
}

void Image::fillDisc(float cx, float cy, float radius, Rgb color) { fillCapsule(cx, cy, cx, cy, radius, color); }

void Image::fillCapsule(float x0, float y0, float x1, float y1, float radius, Rgb color) {
  // Rounded outwards so the box misses no pixel the radius reaches.
  const int left = static_cast<int>(std::floor(std::min(x0, x1) - radius));
  const int right = static_cast<int>(std::ceil(std::max(x0, x1) + radius));
  const int top = static_cast<int>(std::floor(std::min(y0, y1) - radius));
  const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + radius));
  const float dx = x1 - x0;
  const float dy = y1 - y0;
  const float lengthSquared = dx * dx + dy * dy;
  for (int py = top; py <= bottom; ++py) {
    for (int px = left; px <= right; ++px) {
      const float cx = px + 0.5f;
      const float cy = py + 0.5f;
      // The nearest point of the segment to the pixel centre.
      const float along =
          lengthSquared > 0.0f ? std::clamp(((cx - x0) * dx + (cy - y0) * dy) / lengthSquared, 0.0f, 1.0f) : 0.0f;
      // Clamping `along` to 0 to 1 measures from an end point beyond the segment, which rounds the
      // ends.
      const float ex = cx - (x0 + along * dx);
      const float ey = cy - (y0 + along * dy);
      // Comparing squares avoids a square root per pixel.
      if (ex * ex + ey * ey <= radius * radius) set(px, py, color);
    }
  }
}

}  // namespace drawing
