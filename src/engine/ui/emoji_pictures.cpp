// Packing the emoji pictures into their atlas and index, and reading them back.
#include "engine/ui/emoji_pictures.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "engine/utf8.h"

namespace engine {
namespace {

// U+FE0E and U+FE0F ask for text or emoji presentation of the character before them.
bool isVariationSelector(char32_t point) { return point == U'\uFE0E' || point == U'\uFE0F'; }

// Rows are copied one at a time because the two pictures may differ in width, so their rows start
// at different strides. With 4 bytes per pixel, pixel (3, 2) of a 10-wide picture starts at byte
// (2 * 10 + 3) * 4 = 92. Nothing is checked here: the caller must make sure the rectangle lies
// inside both pictures.
void copyRows(const Picture& from, int fromX, int fromY, Picture& to, int toX, int toY, int width, int height) {
  for (int row = 0; row < height; ++row) {
    const auto* source = &from.rgba[(static_cast<size_t>(fromY + row) * from.width + fromX) * 4];
    auto* target = &to.rgba[(static_cast<size_t>(toY + row) * to.width + toX) * 4];
    std::memcpy(target, source, static_cast<size_t>(width) * 4);
  }
}

}  // namespace

std::pair<Picture, std::string> EmojiPictures::pack(const std::map<char32_t, Picture>& pictures) {
  Picture atlas;
  for (const auto& [point, picture] : pictures) {
    atlas.width += picture.width;
    atlas.height = std::max(atlas.height, picture.height);
  }
  // Zero bytes leave the area under a shorter picture fully transparent. Pictures of 10 x 8 and 20
  // x 12 give a 30 x 12 atlas, and the second one's index line ends in "10 0 20 12".
  atlas.rgba.assign(static_cast<size_t>(atlas.width) * atlas.height * 4, 0);
  std::ostringstream index;
  int x = 0;
  for (const auto& [point, picture] : pictures) {
    copyRows(picture, 0, 0, atlas, x, 0, picture.width, picture.height);
    index << engine::utf8::encode(point) << ' ' << x << " 0 " << picture.width << ' ' << picture.height << '\n';
    x += picture.width;
  }
  return {std::move(atlas), index.str()};
}

std::optional<EmojiPictures> EmojiPictures::read(const Picture& atlas, const std::string& index, std::string& error) {
  EmojiPictures read;
  std::istringstream lines(index);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream fields(line);
    std::string emoji;
    int x = -1, y = -1, width = 0, height = 0;
    std::string rest;
    // The extra read into `rest` must fail, which rejects a line with a fifth field; a blank line
    // fails at the first field.
    if (!(fields >> emoji >> x >> y >> width >> height) || (fields >> rest) || engine::utf8::codePoints(emoji).size() != 1) {
      error = "line " + std::to_string(number) + " is not an emoji and four whole numbers";
      return std::nullopt;
    }
    // This has to come before copyRows, which trusts its rectangle. Touching the edge is allowed:
    // x 10 with width 20 fits a 30-wide atlas.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > atlas.width || y + height > atlas.height) {
      error = "line " + std::to_string(number) + " lies outside the " + std::to_string(atlas.width) + " x " +
              std::to_string(atlas.height) + " atlas";
      return std::nullopt;
    }
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.resize(static_cast<size_t>(width) * height * 4);
    copyRows(atlas, x, y, picture, 0, 0, width, height);
    // If a character is listed twice, the later line replaces the earlier picture.
    read.pictures_[engine::utf8::codePoints(emoji).front()] = std::move(picture);
  }
  return read;
}

// Looks up every piece before sizing the result, so one missing picture yields no partial drawing.
// `missing` is written only when a lookup fails; text with nothing but variation selectors gives a
// 0 x 0 picture and leaves it untouched.
Picture EmojiPictures::render(const std::string& utf8, std::string& missing) const {
  std::vector<const Picture*> pieces;
  for (const char32_t point : engine::utf8::codePoints(utf8)) {
    if (isVariationSelector(point)) continue;
    const auto found = pictures_.find(point);
    if (found == pictures_.end()) {
      missing = engine::utf8::encode(point);
      return {};
    }
    pieces.push_back(&found->second);
  }
  Picture drawn;
  for (const Picture* piece : pieces) {
    drawn.width += piece->width;
    drawn.height = std::max(drawn.height, piece->height);
  }
  // Pieces are aligned at the top, so the space below a shorter one stays transparent.
  drawn.rgba.assign(static_cast<size_t>(drawn.width) * drawn.height * 4, 0);
  int x = 0;
  for (const Picture* piece : pieces) {
    copyRows(*piece, 0, 0, drawn, x, 0, piece->width, piece->height);
    x += piece->width;
  }
  return drawn;
}

}  // namespace engine
