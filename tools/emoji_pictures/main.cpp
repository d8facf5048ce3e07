// emoji_pictures OUT_FOLDER SOURCE_FOLDER: the pictures of every emoji the game's code draws (read from the
// string literals under SOURCE_FOLDER), drawn from the installed colour emoji font exactly as the native game
// draws them, packed into OUT_FOLDER/seesaw-emoji.png and its index seesaw-emoji.txt, for the browser build.
// Status 1, saying why, when the font is missing or draws one of them blank.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "emoji_in_code.h"
#include "engine/sdl/sdl_picture.h"
#include "engine/sdl/sdl_text_rasterizer.h"
#include "engine/ui/emoji_pictures.h"
#include "engine/utf8.h"

namespace {

// The size the game asks emoji at; the colour font draws its one bitmap size whatever is asked.
constexpr int kEmojiSize = 128;

bool blank(const engine::Picture& picture) {
  for (size_t i = 3; i < picture.rgba.size(); i += 4) {
    if (picture.rgba[i] != 0) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: emoji_pictures OUT_FOLDER SOURCE_FOLDER\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::string error;
  const auto literals = emoji_pictures::emojiInCode(argv[2], error);
  if (!error.empty()) {
    std::fprintf(stderr, "emoji_pictures: %s\n", error.c_str());
    return 1;
  }
  engine::sdl::SdlTextRasterizer text(engine::sdl::EmojiSource::ColourFont);
  if (text.emojiFontPath().empty()) {
    std::fprintf(stderr, "emoji_pictures: the colour emoji font (fonts-noto-color-emoji) is needed\n");
    return 1;
  }
  std::map<char32_t, engine::Picture> pictures;
  for (const auto& literal : literals) {
    for (const char32_t point : literal.emoji) {
      if (pictures.contains(point)) continue;
      engine::Picture picture = text.render(engine::utf8::encode(point), kEmojiSize, engine::FontFace::Emoji);
      if (blank(picture)) {
        std::fprintf(stderr, "emoji_pictures: %s (%s) has no picture in %s\n", engine::utf8::encode(point).c_str(),
                     literal.where.c_str(), text.emojiFontPath().c_str());
        return 1;
      }
      pictures.emplace(point, std::move(picture));
    }
  }
  const auto [atlas, index] = engine::EmojiPictures::pack(pictures);
  std::error_code made;
  std::filesystem::create_directories(out, made);
  if (made) {
    std::fprintf(stderr, "emoji_pictures: cannot make %s (%s)\n", out.c_str(), made.message().c_str());
    return 1;
  }
  if (!engine::sdl::savePng(atlas, (out / engine::kEmojiAtlasFile).string())) return 1;
  std::ofstream indexFile(out / engine::kEmojiIndexFile, std::ios::binary);
  if (!(indexFile << index) || !indexFile.flush()) {
    std::fprintf(stderr, "emoji_pictures: cannot write %s\n", (out / engine::kEmojiIndexFile).c_str());
    return 1;
  }
  std::printf("%zu emoji pictures, %d x %d, in %s\n", pictures.size(), atlas.width, atlas.height,
              (out / engine::kEmojiAtlasFile).c_str());
  return 0;
}
