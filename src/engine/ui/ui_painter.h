// What the user interface needs from a renderer and a text backend: pictures as textures, flat or
// textured quads with a fill amount, and text turned into pictures. The UI toolkit draws through these
// interfaces only; the GL backend implements them for the window and the null backend records the calls.
#pragma once

#include <algorithm>
#include <cmath>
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

// Text: the game's font. Outlined: the same letters inside a dark rim, for words drawn straight on the
// scene or on bright buttons, which then read against the rim whatever lies behind them. Emoji: icons.
enum class FontFace { Text, Outlined, Emoji };

// The outline's thickness as a share of the letter size, and never under two pixels (a one-pixel rim is
// lost in the letters' soft edge): 2 pixels up to 31-pixel letters, 4 at 46-pixel titles; thick enough to
// part the letters from a white cloud or a bright sun, thin enough that small letters stay open.
inline constexpr float kOutlineShare = 0.08f;
inline constexpr int kThinnestOutline = 2;
// The rim's colour in the picture: a dark navy, multiplied by the text's colour like the letters (white
// letters get a navy rim, gold ones a nearly black one). Its relative luminance is about 0.006, so white
// letters stand 18 : 1 against it and gold ones 13 : 1.
inline constexpr std::uint8_t kOutlineRgb[3] = {13, 15, 36};
inline int outlinePixels(int size) {
  return std::max(kThinnestOutline, static_cast<int>(std::lround(size * kOutlineShare)));
}

class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // The text as a white picture with alpha (colour is applied when drawn); pixel height about `size`.
  // Outlined text comes inside its rim, the picture larger by the rim on every side. Emoji come in colour
  // at their own fixed size, scaled by the painter.
  virtual Picture render(const std::string& utf8, int size, FontFace face) = 0;
  // The width in pixels of the picture `render` would make, without making it.
  virtual int width(const std::string& utf8, int size, FontFace face) = 0;
  // Plain text broken at spaces into lines no wider than `width` pixels, each centred under the one above;
  // a backend that cannot break lines draws one.
  virtual Picture renderWrapped(const std::string& utf8, int size, int width) {
    (void)width;
    return render(utf8, size, FontFace::Text);
  }
};

}  // namespace engine
