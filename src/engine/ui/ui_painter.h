// What the user interface needs from a renderer and a text backend: pictures as textures, flat or
// textured quads with a fill amount, and text turned into pictures. The UI toolkit draws through these
// interfaces only; the GL backend implements them for the window and the null backend records the calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  friend bool operator==(const Color&, const Color&) = default;
};

// A picture in memory: RGBA, 8 bits a channel, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

using TextureId = std::uint32_t;  // 0 = no texture (a flat colour)

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// One quad on screen. Rectangles are in window pixels with the origin at the bottom left.
struct UiQuad {
  Vector2 min;  // bottom-left corner
  Vector2 max;  // top-right corner
  Color color;  // multiplies the texture
  TextureId texture = 0;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;  // 0 to 1: the part of the quad drawn, from the left / bottom / 12 o'clock clockwise
};

class UiPainter {
 public:
  virtual ~UiPainter() = default;
  virtual TextureId createTexture(const Picture& picture) = 0;
  virtual void destroyTexture(TextureId texture) = 0;
  // Quads are drawn in call order over the 3D scene, within one frame's UI pass.
  virtual void drawQuad(const UiQuad& quad) = 0;
};

enum class FontFace { Text, Emoji };

class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // The text as a white picture with alpha (colour is applied when drawn); pixel height about `size`.
  // Emoji come in colour at their own fixed size, scaled by the painter.
  virtual Picture render(const std::string& utf8, int size, FontFace face) = 0;
};

}  // namespace engine
