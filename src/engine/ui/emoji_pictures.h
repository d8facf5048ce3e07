// Pictures of the colour emoji the game draws, for a build that cannot draw them from the colour emoji font
// (the browser's FreeType reads no PNG glyphs, and the font is 11 MB). tools/emoji_pictures makes them at
// build time from the installed font, one picture per emoji found in the game's code, exactly as the
// native game draws them; the text rasterizer serves them instead of the font where the font is missing.
//
// Two files: an atlas (seesaw-emoji.png), the pictures side by side, and its index (seesaw-emoji.txt), one
// line per emoji: its character in UTF-8, then the x, y, width and height of its picture in the atlas, in
// pixels from the atlas's top left, separated by single spaces.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_painter.h"

namespace engine {

inline constexpr const char* kEmojiAtlasFile = "seesaw-emoji.png";
inline constexpr const char* kEmojiIndexFile = "seesaw-emoji.txt";

class EmojiPictures {
 public:
  // Lays the pictures side by side, in the order of their characters, on one atlas; returns it and its index.
  static std::pair<Picture, std::string> pack(const std::map<char32_t, Picture>& pictures);
  // Reads an atlas and its index; nothing, with `error` set, when a line of the index is not an emoji and
  // four whole numbers or its rectangle lies outside the atlas.
  static std::optional<EmojiPictures> read(const Picture& atlas, const std::string& index, std::string& error);

  // The text's emoji side by side, as the font draws them (a variation selector draws nothing). Empty when
  // the text holds no emoji or one has no picture: `missing` then holds the first such character.
  Picture render(const std::string& utf8, std::string& missing) const;

  const std::map<char32_t, Picture>& pictures() const { return pictures_; }

 private:
  std::map<char32_t, Picture> pictures_;
};

}  // namespace engine
