// A picture being painted by the scenery code: shapes laid over each other by their signed distance (one
// pixel of soft edge), in straight alpha, then taken out as an RGBA picture.
#pragma once

#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/ui/ui_painter.h"

namespace scene {

class PictureCanvas {
 public:
  // Starts clear. `bleed` is the colour clear pixels keep, so the picture's filtered edges fade toward the
  // shapes' own colour rather than toward black.
  PictureCanvas(int width, int height, engine::Color bleed);

  int width() const { return width_; }
  int height() const { return height_; }

  // Lays `color` over one pixel (x from the left, y from the top), `coverage` (0..1) of its alpha.
  void over(int x, int y, const engine::Color& color, float coverage);
  // Paints a shape: at each pixel centre (pixels, y down) `distance` is negative inside the shape;
  // `colour` gives the colour there. Only the rectangle from `min` to `max` is visited.
  void shape(engine::Vector2 min, engine::Vector2 max, const std::function<float(engine::Vector2)>& distance,
             const std::function<engine::Color(engine::Vector2)>& colour);

  engine::Picture picture() const;

 private:
  int width_;
  int height_;
  std::vector<engine::Color> pixels_;
};

// Small shape helpers, distances in pixels.
float circleDistance(engine::Vector2 p, engine::Vector2 centre, float radius);
float segmentDistance(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);
float roundedBoxDistance(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 half, float radius);
float smoothstep(float edge0, float edge1, float x);
engine::Color mix(const engine::Color& a, const engine::Color& b, float t);

}  // namespace scene
