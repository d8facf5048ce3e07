// An RGB picture in memory and the few shapes the tools paint on it: rectangles, discs and thick lines.
#pragma once

#include <cstdint>
#include <vector>

namespace drawing {

struct Rgb {
  std::uint8_t r, g, b;
};

// Scales each channel (0 black, 1 unchanged).
Rgb shade(Rgb color, float factor);

class Image {
 public:
  Image(int width, int height, Rgb background);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint8_t* row(int y) const { return &pixels_[static_cast<std::size_t>(y) * width_ * 3]; }

  // Pixels outside the picture are ignored.
  void set(int x, int y, Rgb color);
  void fillRect(int x, int y, int width, int height, Rgb color);
  // Coordinates in pixels, fractional; covers every pixel whose centre lies within `radius`.
  void fillDisc(float cx, float cy, float radius, Rgb color);
  // A line with round ends: every pixel centre within `radius` of the segment from (x0, y0) to (x1, y1).
  void fillCapsule(float x0, float y0, float x1, float y1, float radius, Rgb color);

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace drawing
