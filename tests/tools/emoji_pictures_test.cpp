// The browser build's emoji: every emoji that a string literal of the game's code holds is found, has its
// picture in the pictures this build made (build/emoji), the same as the colour emoji font draws it, and the
// text rasterizer serves that picture where it draws emoji from the pictures, as in the browser.
#include "engine/ui/emoji_pictures.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "emoji_in_code.h"
#include "engine/files.h"
#include "engine/sdl/sdl_picture.h"
#include "engine/sdl/sdl_text_rasterizer.h"
#include "engine/utf8.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using emoji_pictures::emojiLiterals;

constexpr int kEmojiSize = 128;

std::vector<std::string> literalTexts(const std::string& source) {
  std::vector<std::string> texts;
  for (const auto& literal : emojiLiterals(source, "test.cpp")) texts.push_back(literal.text);
  return texts;
}

TEST(EmojiInCode, FindsTheEmojiOfStringLiteralsHoweverTheyAreWritten) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {R"(ui::emoji(card, "Trophy", "🏆", at);)", {"🏆"}},
      {R"(emoji.text = "\xF0\x9F\xA4\xB8";)", {"🤸"}},
      {R"(constexpr auto kWing = "\U0001fabd";)", {"🪽"}},
      {R"(const char* cloud = "\u2601";)", {"☁"}},
      {"auto raw = R\"x(a \"🎈\" inside)x\";", {"a \"🎈\" inside"}},
      {R"(label("Level 5", "✨", 15'000, "💥");)", {"✨", "💥"}},
      {R"(text = "a \"quoted\" 🎁";)", {"a \"quoted\" 🎁"}},
  };
  for (const auto& [source, found] : cases) EXPECT_EQ(literalTexts(source), found) << source;
}

TEST(EmojiInCode, LeavesOutWordsCommentsAndCharacterLiterals) {
  const char* sources[] = {
      R"(label("Rank #100 — top");)",
      "// the feather \"🪶\" drifts\nint x = 1;",
      "/* a cloud \"☁\"\n   under the balloon */ int y = 2;",
      R"(char c = '"'; int z = 3;)",
  };
  for (const char* source : sources) EXPECT_TRUE(literalTexts(source).empty()) << source;
  EXPECT_EQ(emojiLiterals("/* one\ntwo */\n\"🎈\"", "f.cpp").at(0).where, "f.cpp:3") << "lines are counted";
}

// The pictures this build made, as the browser build ships them.
std::optional<engine::EmojiPictures> builtPictures(std::string& error) {
  const fs::path folder = SEESAW_EMOJI_PICTURES;
  const auto atlas = engine::sdl::loadPicture((folder / engine::kEmojiAtlasFile).string());
  const engine::FileText index = engine::readTextFile((folder / engine::kEmojiIndexFile).string());
  if (!atlas || !index.text) {
    error = "the emoji pictures are missing from " + folder.string() + " (the emoji_pictures_data target)";
    return std::nullopt;
  }
  return engine::EmojiPictures::read(*atlas, *index.text, error);
}

TEST(GameEmoji, EveryEmojiInTheGamesCodeIsOneCharacterWithItsPictureAsTheFontDrawsIt) {
  std::string error;
  const auto literals = emoji_pictures::emojiInCode(fs::path(SEESAW_SOURCE_DIR) / "src", error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_GT(literals.size(), 20u) << "the game's unlocks, panels and fun acts all draw emoji";
  const auto pictures = builtPictures(error);
  ASSERT_TRUE(pictures) << error;
  engine::sdl::SdlTextRasterizer font(engine::sdl::EmojiSource::ColourFont);
  ASSERT_FALSE(font.emojiFontPath().empty()) << "no colour emoji font (fonts-noto-color-emoji)";

  std::set<char32_t> used;
  for (const auto& literal : literals) {
    // The pictures draw a text character by character: a sequence joined by zero-width joiners would come
    // apart, so the game's emoji stand alone.
    EXPECT_EQ(literal.emoji.size(), 1u) << literal.where << ": " << literal.text;
    EXPECT_EQ(literal.text, engine::utf8::encode(literal.emoji.front())) << literal.where << ": an emoji stands alone";
    for (const char32_t point : literal.emoji) {
      used.insert(point);
      const auto found = pictures->pictures().find(point);
      if (found == pictures->pictures().end()) {
        ADD_FAILURE() << literal.where << ": " << engine::utf8::encode(point) << " has no picture";
        continue;
      }
      const engine::Picture drawn = font.render(engine::utf8::encode(point), kEmojiSize, engine::FontFace::Emoji);
      EXPECT_EQ(found->second.width, drawn.width) << literal.where;
      EXPECT_TRUE(found->second.rgba == drawn.rgba)
          << literal.where << ": " << engine::utf8::encode(point) << " is not the font's picture";
    }
  }
  EXPECT_EQ(pictures->pictures().size(), used.size()) << "a picture of an emoji the code no longer draws";
}

// Points the font folders at a scratch folder holding only the pictures, while it lives.
class PicturesInAFontFolder {
 public:
  PicturesInAFontFolder() {
    const char* previous = std::getenv("XDG_DATA_HOME");
    if (previous) previous_ = previous;
    fs::create_directories(folder_.path() / "fonts");
    for (const char* file : {engine::kEmojiAtlasFile, engine::kEmojiIndexFile}) {
      fs::copy_file(fs::path(SEESAW_EMOJI_PICTURES) / file, folder_.path() / "fonts" / file);
    }
    setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
  }
  ~PicturesInAFontFolder() {
    if (previous_) {
      setenv("XDG_DATA_HOME", previous_->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }

 private:
  testing_support::ScratchFolder folder_{"emoji"};
  std::optional<std::string> previous_;
};

TEST(GameEmoji, TheTextRasterizerDrawsEmojiFromThePicturesAsFromTheFont) {
  const PicturesInAFontFolder pictures;
  engine::sdl::SdlTextRasterizer fromPictures(engine::sdl::EmojiSource::Pictures);
  ASSERT_TRUE(fromPictures.emojiPictures()) << "the pictures were not found in the font folder";
  EXPECT_TRUE(fromPictures.emojiFontPath().empty());
  engine::sdl::SdlTextRasterizer fromFont(engine::sdl::EmojiSource::ColourFont);
  for (const char* emoji : {"🏆", "🤸", "☁", "⏱"}) {
    const engine::Picture served = fromPictures.render(emoji, kEmojiSize, engine::FontFace::Emoji);
    const engine::Picture drawn = fromFont.render(emoji, kEmojiSize, engine::FontFace::Emoji);
    EXPECT_EQ(served.width, drawn.width) << emoji;
    EXPECT_TRUE(served.rgba == drawn.rgba) << emoji;
  }
  // An emoji the code does not draw has no picture: a blank of an emoji's size, never a failure.
  const engine::Picture unknown = fromPictures.render("🦒", kEmojiSize, engine::FontFace::Emoji);
  EXPECT_GT(unknown.width, 0);
  EXPECT_EQ(std::count(unknown.rgba.begin(), unknown.rgba.end(), 0), static_cast<long>(unknown.rgba.size()));
}

}  // namespace
