// Sizing blank text pictures by counting the characters of the UTF-8 text.
#include "engine/null/blank_text_rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kEmojiWidth = 136;
constexpr int kEmojiHeight = 128;

// Counts code points, not visible glyphs: "é" (bytes C3 A9) counts once, but an emoji joined from
// several code points counts once for each.
int characterCount(const std::string& utf8) {
  // Every byte that does not continue a multi-byte sequence starts a character.
  return static_cast<int>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

// The size of the picture, without its pixels.
Picture sized(const std::string& utf8, int size, FontFace face) {
  // Empty text is sized as one character, so no picture has zero width.
  const int characters = std::max(characterCount(utf8), 1);
  Picture picture;
  if (face == FontFace::Emoji) {
    picture.width = kEmojiWidth * characters;
    picture.height = kEmojiHeight;
  } else {
    const int height = std::max(size, 1);
    const int rim = face == FontFace::Outlined ? outlinePixels(height) : 0;
    // For plain text "Hi" at size 20 this gives 0.55 × 20 × 2 = 22 wide, and 24 high below.
    picture.width = std::max(1, static_cast<int>(std::lround(0.55 * height * characters))) + 2 * rim;
    picture.height = static_cast<int>(std::lround(1.2 * height)) + 2 * rim;
  }
  return picture;
}

}  // namespace

Picture BlankTextRasterizer::render(const std::string& utf8, int size, FontFace face) {
  Picture picture = sized(utf8, size, face);
  // Widening to size_t first keeps the byte count from overflowing int; zero alpha makes every
  // pixel clear.
  picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
  return picture;
}

int BlankTextRasterizer::width(const std::string& utf8, int size, FontFace face) {
  // Shares the sizing with render(), so the two agree, without allocating pixels.
  return sized(utf8, size, face).width;
}

Picture BlankTextRasterizer::renderWrapped(const std::string& utf8, int size, int width) {
  Picture line = render(utf8, size, FontFace::Text);
  // A width of zero or less means no wrapping, which also keeps the division below from dividing
  // by zero.
  if (width <= 0 || line.width <= width) return line;
  const int lines = (line.width + width - 1) / width;
  Picture picture;
  picture.width = width;
  picture.height = line.height * lines;
  picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
  return picture;
}

}  // namespace engine
