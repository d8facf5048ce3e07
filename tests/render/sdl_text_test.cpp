// Text from the installed fonts: the labels' white letters, names in other scripts in a font that has
// their letters, and the emoji icons in colour.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sdl/sdl_text_rasterizer.h"

namespace {

struct Coverage {
  int opaque = 0;    // pixels with some alpha
  int coloured = 0;  // opaque pixels that are not grey
  int notWhite = 0;  // opaque pixels darker than white
};

Coverage coverage(const engine::Picture& picture) {
  Coverage c;
  for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
    const auto* p = &picture.rgba[i];
    if (p[3] < 128) continue;
    ++c.opaque;
    if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 40) ++c.coloured;
    if (p[0] < 250 || p[1] < 250 || p[2] < 250) ++c.notWhite;
  }
  return c;
}

TEST(SdlTextRasterizer, LabelsAreWhiteLettersOnClearInTheGamesFontAndGrowWithTheirSize) {
  engine::sdl::SdlTextRasterizer text;
  ASSERT_FALSE(text.textFontPath().empty()) << "no font for the game's text";
  EXPECT_NE(text.textFontPath().find("Comfortaa"), std::string::npos) << text.textFontPath();
  const engine::Picture small = text.render("Seesaw", 32, engine::FontFace::Text);
  const engine::Picture large = text.render("Seesaw", 64, engine::FontFace::Text);
  EXPECT_GE(small.height, 30);
  EXPECT_LE(small.height, 50);
  EXPECT_GT(large.width, small.width * 3 / 2);
  const Coverage letters = coverage(large);
  EXPECT_GT(letters.opaque, 200);
  EXPECT_LT(letters.opaque, large.width * large.height / 2);
  EXPECT_EQ(letters.notWhite, 0);
}

TEST(SdlTextRasterizer, EmojiComeInColourAtTheFontsOwnSize) {
  engine::sdl::SdlTextRasterizer text;
  ASSERT_FALSE(text.emojiFontPath().empty()) << "no colour emoji font";
  const engine::Picture icon = text.render("\xF0\x9F\x98\x80", 24, engine::FontFace::Emoji);
  EXPECT_GT(icon.height, 100);
  EXPECT_GT(coverage(icon).coloured, 500);
}

TEST(SdlTextRasterizer, ANameInLettersTheGamesFontLacksIsDrawnWholeInAFontThatHasThem) {
  engine::sdl::SdlTextRasterizer text;
  ASSERT_FALSE(text.textFontPath().empty()) << "no font for the game's text";
  EXPECT_EQ(text.fontPathFor("Zoë"), text.textFontPath()) << "the game's font has the Latin letters";
  for (const char* name : {"李", "Zoë李", "さくら", "지민"}) {
    EXPECT_NE(text.fontPathFor(name).find("wqy-microhei"), std::string::npos) << name << ": " << text.fontPathFor(name);
  }
  // A font without the letters would draw the same empty box for both.
  const engine::Picture li = text.render("李", 64, engine::FontFace::Text);
  const engine::Picture wang = text.render("王", 64, engine::FontFace::Text);
  EXPECT_GT(coverage(li).opaque, 200);
  EXPECT_NE(li.rgba, wang.rgba);
}

TEST(SdlTextRasterizer, EmptyTextIsABlankPictureNotAFailure) {
  engine::sdl::SdlTextRasterizer text;
  const engine::Picture none = text.render("", 40, engine::FontFace::Text);
  EXPECT_GT(none.height, 0);
  EXPECT_EQ(coverage(none).opaque, 0);
}

}  // namespace
