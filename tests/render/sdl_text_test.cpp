// Text from the installed fonts: the labels' white letters, names in other scripts in a font that has
// their letters, and the emoji icons in colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/sdl/sdl_text_rasterizer.h"

namespace {

// Renders short texts with the SDL rasterizer and judges the pictures by counting pixels. coverage
// sorts a picture's pixels into opaque, coloured and not quite white, and the tests compare those
// counts and the picture sizes with what a label, an emoji and an empty text should give.
struct Coverage {
  int opaque = 0;    // pixels with some alpha
  int coloured = 0;  // opaque pixels that are not grey
  int notWhite = 0;  // opaque pixels darker than white
};

Coverage coverage(const engine::Picture& picture) {
  Coverage c;
  for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
    const auto* p = &picture.rgba[i];
    // Pixels under half alpha are left out of all three counts, so a letter's faint rim adds
    // nothing.
    if (p[3] < 128) continue;
    ++c.opaque;
    // Spread between the strongest and weakest channel: 200, 180, 150 gives 50 and counts as
    // coloured.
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
  // Letters must leave more than half of the picture clear, which a filled background would break.
  EXPECT_LT(letters.opaque, large.width * large.height / 2);
  EXPECT_EQ(letters.notWhite, 0);
}

// Outlined words: white letters over a dark navy rim, the picture larger by the rim all round, so the words
// read against their rim whatever is drawn behind them.
TEST(SdlTextRasterizer, OutlinedWordsAreWhiteLettersInsideADarkRim) {
  engine::sdl::SdlTextRasterizer text;
  const engine::Picture plain = text.render("Seesaw", 64, engine::FontFace::Text);
  const engine::Picture outlined = text.render("Seesaw", 64, engine::FontFace::Outlined);
  const int rim = engine::outlinePixels(64);
  EXPECT_EQ(rim, 5);
  EXPECT_EQ(outlined.width, plain.width + 2 * rim);
  EXPECT_EQ(outlined.height, plain.height + 2 * rim);
  int white = 0, dark = 0;
  for (size_t i = 0; i + 3 < outlined.rgba.size(); i += 4) {
    const auto* p = &outlined.rgba[i];
    if (p[3] < 250) continue;
    if (p[0] > 245 && p[1] > 245 && p[2] > 245) ++white;
    if (p[0] == engine::kOutlineRgb[0] && p[1] == engine::kOutlineRgb[1] && p[2] == engine::kOutlineRgb[2]) ++dark;
  }
  EXPECT_GT(white, coverage(plain).opaque / 2) << "the letters keep their white";
  EXPECT_GT(dark, white / 2) << "a rim around every letter";
  // The rim's own corner: nothing of the letters reaches there.
  EXPECT_EQ(outlined.rgba[3], 0);
}

// A sentence too wide for its box breaks at spaces onto lines no wider than the box.
TEST(SdlTextRasterizer, WrappedWordsBreakIntoLinesNoWiderThanAsked) {
  engine::sdl::SdlTextRasterizer text;
  const std::string sentence = "You came down in the middle of a move.";
  const engine::Picture line = text.render(sentence, 32, engine::FontFace::Text);
  const engine::Picture wrapped = text.renderWrapped(sentence, 32, line.width * 2 / 3);
  EXPECT_LE(wrapped.width, line.width * 2 / 3);
  EXPECT_GE(wrapped.height, line.height * 2 - 4) << "two lines";
  EXPECT_LT(wrapped.height, line.height * 3);
  EXPECT_EQ(coverage(wrapped).notWhite, 0);
}

TEST(SdlTextRasterizer, EmojiComeInColourAtTheFontsOwnSize) {
  engine::sdl::SdlTextRasterizer text;
  ASSERT_FALSE(text.emojiFontPath().empty()) << "no colour emoji font";
  const engine::Picture icon = text.render("\xF0\x9F\x98\x80", 24, engine::FontFace::Emoji);
  // Asked for 24, yet more than 100 high: the size passed in does not shrink an emoji.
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

// A label cut to its width is measured, not drawn, letter count by letter count: the measure must be the
// width the picture comes out at, or a cut line would overflow its box or be cut shorter than it need be.
TEST(SdlTextRasterizer, AMeasuredWidthIsTheWidthOfThePictureDrawn) {
  engine::sdl::SdlTextRasterizer text;
  ASSERT_FALSE(text.textFontPath().empty()) << "no font for the game's text";
  for (const engine::FontFace face : {engine::FontFace::Text, engine::FontFace::Outlined}) {
    for (const char* words :
         {"Seesaw", "WWWWWWWWWWWW", "Zo\xc3\xab\xe2\x80\xa6", "\xe6\x9d\x8e\xe7\x8e\x8b\xe2\x80\xa6"}) {
      for (const int size : {24, 61}) {
        EXPECT_EQ(text.width(words, size, face), text.render(words, size, face).width)
            << words << " at " << size << (face == engine::FontFace::Outlined ? ", outlined" : "");
      }
    }
  }
}

TEST(SdlTextRasterizer, EmptyTextIsABlankPictureNotAFailure) {
  engine::sdl::SdlTextRasterizer text;
  const engine::Picture none = text.render("", 40, engine::FontFace::Text);
  EXPECT_GT(none.height, 0);
  EXPECT_EQ(coverage(none).opaque, 0);
}

}  // namespace
