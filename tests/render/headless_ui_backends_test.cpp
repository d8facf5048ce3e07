// The headless stand-ins of the UI's painter and text: what UI tests read back instead of pixels.
#include <gtest/gtest.h>

#include "engine/null/blank_text_rasterizer.h"
#include "engine/null/recording_ui_painter.h"

namespace {

using engine::FillMethod;
using engine::UiQuad;

TEST(RecordingUiPainter, KeepsQuadsInDrawingOrderWithTheirFillUntilCleared) {
  engine::RecordingUiPainter painter;
  // Two pixels of four RGBA bytes each, hence eight values.
  const engine::TextureId picture = painter.createTexture({2, 1, {1, 2, 3, 4, 5, 6, 7, 8}});
  painter.drawQuad({{0, 0}, {100, 50}, {1, 0, 0, 1}, 0, FillMethod::None, 1.0f});
  painter.drawQuad({{10, 10}, {20, 20}, {1, 1, 1, 0.5f}, picture, FillMethod::Radial360, 0.25f});
  ASSERT_EQ(painter.quads().size(), 2u);
  EXPECT_EQ(painter.quads()[0].max.x, 100.0f);
  // Texture 0 stands for a quad without a picture, so createTexture must never hand it out as an
  // id.
  EXPECT_EQ(painter.quads()[0].texture, 0u);
  EXPECT_EQ(painter.quads()[1].texture, picture);
  EXPECT_EQ(painter.quads()[1].fill, FillMethod::Radial360);
  EXPECT_EQ(painter.quads()[1].fillAmount, 0.25f);
  painter.clearQuads();
  EXPECT_TRUE(painter.quads().empty());
}

TEST(RecordingUiPainter, TexturesKeepTheirPicturesUntilDestroyedAndIdsAreNeverReused) {
  engine::RecordingUiPainter painter;
  const auto first = painter.createTexture({2, 1, {1, 2, 3, 4, 5, 6, 7, 8}});
  const auto second = painter.createTexture({1, 1, {9, 9, 9, 9}});
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  ASSERT_NE(painter.texture(first), nullptr);
  EXPECT_EQ(painter.texture(first)->width, 2);
  // Byte 7 is the alpha of the second pixel, the last byte given, so the whole picture was kept.
  EXPECT_EQ(painter.texture(first)->rgba[7], 8);
  painter.destroyTexture(first);
  EXPECT_EQ(painter.texture(first), nullptr);
  EXPECT_EQ(painter.liveTextureCount(), 1);
  // The new texture must not take the freed id, or a holder of the old id would find somebody
  // else's picture under it.
  EXPECT_NE(painter.createTexture({1, 1, {0, 0, 0, 0}}), first);
  EXPECT_EQ(painter.texture(0), nullptr);
}

TEST(BlankTextRasterizer, MakesClearPicturesAsLargeAsTheTextWouldBe) {
  engine::BlankTextRasterizer text;
  const engine::Picture word = text.render("Seesaw", 40, engine::FontFace::Text);
  // A line is 1.2 times the font size high: 1.2 × 40 = 48.
  EXPECT_EQ(word.height, 48);
  EXPECT_EQ(word.width, 132);  // six characters of 0.55 × 40
  EXPECT_EQ(word.rgba.size(), static_cast<size_t>(word.width * word.height * 4));
  // All bytes are zero, alpha included, so only the size of the picture tells a test anything
  // about the text.
  EXPECT_TRUE(std::all_of(word.rgba.begin(), word.rgba.end(), [](std::uint8_t byte) { return byte == 0; }));
  // Characters, not bytes: "Déjà" is four.
  EXPECT_EQ(text.render("D\xC3\xA9j\xC3\xA0", 40, engine::FontFace::Text).width, 88);
  // Unlike the emoji below, text grows with the size asked for: at 80 each character is 44 wide,
  // 264 in all.
  EXPECT_GT(text.render("Seesaw", 80, engine::FontFace::Text).width, word.width);
  // One emoji comes at the colour font's own size, whatever size is asked for.
  const engine::Picture icon = text.render("\xF0\x9F\xA4\xB8", 20, engine::FontFace::Emoji);
  EXPECT_EQ(icon.width, 136);
  EXPECT_EQ(icon.height, 128);
}

TEST(BlankTextRasterizer, OutlinedWordsAreLargerByTheirRimAndWrappedOnesTakeAsManyLinesAsTheyNeed) {
  engine::BlankTextRasterizer text;
  const engine::Picture outlined = text.render("Seesaw", 40, engine::FontFace::Outlined);
  EXPECT_EQ(outlined.width, 132 + 2 * 3) << "a rim of 8 % of 40, rounded, on both sides";
  EXPECT_EQ(outlined.height, 48 + 2 * 3);
  // 8 % of 12 is 0.96, which rounds to 1 and is raised to 2. The line itself is 1.2 × 12 = 14.4,
  // rounded to 14.
  EXPECT_EQ(text.render("ab", 12, engine::FontFace::Outlined).height, 14 + 2 * 2) << "never a rim under 2 pixels";
  const engine::Picture wrapped = text.renderWrapped("Seesaw Seesaw", 40, 150);  // 286 wide on one line
  // Wrapped text takes the full width allowed, although each line holds one word of only 132. Text
  // that fits on one line keeps its own width, as the last check shows.
  EXPECT_EQ(wrapped.width, 150);
  EXPECT_EQ(wrapped.height, 2 * 48);
  EXPECT_EQ(text.renderWrapped("Seesaw", 40, 150).width, 132) << "a line that fits stays one line";
}

}  // namespace
