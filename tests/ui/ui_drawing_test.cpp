// What the painter is asked to draw: hierarchy order across canvases, hidden pieces left out, pictures
// and fills, tints, and text rasterized only when its words, size or face change.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pictures.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

using engine::Color;
using engine::FillMethod;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vector2;

// Runs the interface against recording fakes and checks the quads, textures and rasterizer calls
// that come out. A test installs the interface, builds pieces under the fixture's canvas, runs
// frames and reads the records. Since frame() clears the quads first, painter.quads holds the last
// frame alone, while rasterizer calls and destroyed textures add up across frames. An image is
// recognised by the red value marked() gives it, which lets a draw order be compared as a list of
// floats. Text sizes follow the fake rasterizer's arithmetic, so expected rectangles can be worked
// out by hand.
class DrawingTest : public ui_testing::UiTest {
 protected:
  // An image whose red channel names it in the painter's record.
  Image& marked(GameObject& object, float mark) {
    auto& image = object.addComponent<Image>();
    image.color = {mark, 0.0f, 0.0f, 1.0f};
    return image;
  }
  // The order of the result is the order of the drawQuad calls, so comparing it checks order and
  // presence at once. Marks must differ within a test or two pieces could not be told apart.
  std::vector<float> drawnMarks() const {
    std::vector<float> marks;
    for (const auto& quad : painter.quads) marks.push_back(quad.color.r);
    return marks;
  }
  // The box is 200 × 100 reference pixels in the middle of the canvas. In a 540 × 960 window that
  // is 100 × 50 pixels, and the default font of 40 comes out 20 pixels tall.
  Text& label(const std::string& words, float fontSize = 40.0f) {
    auto& text = centred("Label", {0, 0}, {200, 100}).addComponent<Text>();
    text.text = words;
    text.fontSize = fontSize;
    return text;
  }
};

// Expected order: the back canvas (0.9) although it was made last, then A (0.1), its children A2
// (0.3) and A1 (0.2), and B (0.4) only after A's whole subtree.
TEST_F(DrawingTest, PiecesDrawParentsFirstThenChildrenInSiblingOrderAndCanvasesByTheirOrder) {
  install();
  GameObject& a = centred("A", {0, 0}, {100, 100});
  marked(a, 0.1f);
  marked(centred("A1", {0, 0}, {10, 10}, &a), 0.2f);
  GameObject& a2 = centred("A2", {0, 0}, {10, 10}, &a);
  marked(a2, 0.3f);
  // Moves A2 in front of A1, so that sibling order and creation order differ. Without this the
  // test could not tell which of the two the drawing follows.
  a2.transform().setSiblingIndex(0);
  marked(centred("B", {0, 0}, {100, 100}), 0.4f);
  GameObject& back = world.createObject("Back Canvas");
  back.addComponent<engine::Canvas>().sortingOrder = -1;
  marked(world.createObject("Backdrop", &back), 0.9f);
  frame();
  EXPECT_EQ(drawnMarks(), (std::vector<float>{0.9f, 0.1f, 0.3f, 0.2f, 0.4f}));
}

// Three ways to switch something off, with different reach: an inactive object takes its children
// with it (0.1 and 0.2 go), a disabled image hides only itself (0.3 goes, 0.4 stays), and a
// disabled inner canvas hides the piece below it (0.5 goes).
TEST_F(DrawingTest, HiddenObjectsAndSwitchedOffPartsAreNotDrawn) {
  install();
  GameObject& hidden = centred("Hidden", {0, 0}, {100, 100});
  marked(hidden, 0.1f);
  marked(centred("Under Hidden", {0, 0}, {10, 10}, &hidden), 0.2f);
  hidden.setActive(false);
  GameObject& dark = centred("Image Off", {0, 0}, {100, 100});
  marked(dark, 0.3f).setEnabled(false);
  marked(centred("Under Image Off", {0, 0}, {10, 10}, &dark), 0.4f);
  GameObject& inner = world.createObject("Inner Canvas", &canvas);
  inner.addComponent<engine::Canvas>().setEnabled(false);
  marked(centred("In Inner Canvas", {0, 0}, {10, 10}, &inner), 0.5f);
  frame();
  EXPECT_EQ(drawnMarks(), (std::vector<float>{0.4f})) << "an image switched off still lets its children show";
}

TEST_F(DrawingTest, ADisabledCanvasDrawsNothing) {
  install();
  marked(centred("Badge", {0, 0}, {100, 100}), 0.1f);
  canvas.getComponent<engine::Canvas>()->setEnabled(false);
  frame();
  EXPECT_TRUE(painter.quads.empty());
}

TEST_F(DrawingTest, AnImageCoversItsRectangleInItsColour) {
  install({540, 960});
  Image& image = marked(centred("Badge", {0, 0}, {200, 100}), 0.5f);
  // Alpha is changed apart from the red mark, to show that the colour's transparency reaches the
  // quad too.
  image.color.a = 0.25f;
  frame();
  ASSERT_EQ(painter.quads.size(), 1u);
  const engine::UiQuad& quad = painter.quads[0];
  // At half scale the 200 × 100 piece is 100 × 50 window pixels around the centre (270, 480),
  // hence 220 to 320 across and 455 to 505 up.
  EXPECT_EQ(quad.min, Vector2(220, 455));
  EXPECT_EQ(quad.max, Vector2(320, 505));
  EXPECT_FLOAT_EQ(quad.color.a, 0.25f);
  EXPECT_EQ(quad.texture, 0u) << "no picture: a flat colour";
}

// One row of the fill table: the amount handed to the setter, what the getter then returns, and
// what the quad carries. The last two are separate because they part ways when there is no fill
// method.
struct FillCase {
  const char* name;
  FillMethod method;
  float set;
  float readBack;
  float drawn;
};
// GoogleTest finds this overload by argument type and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class FillTest : public DrawingTest, public testing::WithParamInterface<FillCase> {};

// Clamping happens in the setter and is visible before any frame runs: 1.7 reads back as 1 and
// -0.5 as 0. With FillMethod::None the stored 0.3 is kept, yet the quad is drawn with 1.
TEST_P(FillTest, TheFillAmountIsKeptWithinZeroAndOneAndPassedWithItsMethod) {
  install();
  Image& bar = marked(centred("Bar", {0, 0}, {400, 40}), 1.0f);
  bar.fillMethod = GetParam().method;
  bar.setFillAmount(GetParam().set);
  EXPECT_FLOAT_EQ(bar.fillAmount(), GetParam().readBack);
  frame();
  ASSERT_EQ(painter.quads.size(), 1u);
  EXPECT_EQ(painter.quads[0].fill, GetParam().method);
  EXPECT_FLOAT_EQ(painter.quads[0].fillAmount, GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Methods, FillTest,
                         testing::Values(FillCase{"horizontal", FillMethod::Horizontal, 0.3f, 0.3f, 0.3f},
                                         FillCase{"vertical above one", FillMethod::Vertical, 1.7f, 1.0f, 1.0f},
                                         FillCase{"radial below zero", FillMethod::Radial360, -0.5f, 0.0f, 0.0f},
                                         FillCase{"radial", FillMethod::Radial360, 0.45f, 0.45f, 0.45f},
                                         // Without a method the whole image shows.
                                         FillCase{"no method", FillMethod::None, 0.3f, 0.3f, 1.0f}),
                         ui_testing::CaseName());

// Gives an opaque white picture, four bytes per pixel. The cast comes first so that the product is
// computed in size_t rather than int.
engine::Picture blankPicture(int width, int height) {
  engine::Picture picture;
  picture.width = width;
  picture.height = height;
  picture.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
  return picture;
}

// Two frames run before the first check, so a texture made anew each frame would show up as a
// second live one or as an entry in the destroyed list.
TEST_F(DrawingTest, APictureBecomesOneTextureUntilItIsRedefined) {
  install();
  engine::Pictures::define("drawing test badge", blankPicture(8, 8));
  marked(centred("Badge", {0, 0}, {100, 100}), 1.0f).sprite = "drawing test badge";
  frame();
  frame();
  ASSERT_EQ(painter.liveTextures.size(), 1u);
  // The id is copied now because the redefinition below removes this entry from the map, and the
  // test still needs it to name the texture that was destroyed.
  const engine::TextureId first = painter.liveTextures.begin()->first;
  EXPECT_EQ(painter.quads.at(0).texture, first);

  // Same name, different size: the 16 × 16 entry in liveTextures proves that the new pixels were
  // uploaded and not just that some texture exists.
  engine::Pictures::define("drawing test badge", blankPicture(16, 16));
  frame();
  ASSERT_EQ(painter.liveTextures.size(), 1u);
  EXPECT_EQ(painter.destroyed, (std::vector<engine::TextureId>{first}));
  EXPECT_EQ(painter.liveTextures.begin()->second, Vector2(16, 16));
  EXPECT_EQ(painter.quads.at(0).texture, painter.liveTextures.begin()->first);
}

TEST_F(DrawingTest, AnUnknownPictureIsReportedOnceAndDrawnFlat) {
  install();
  marked(centred("Badge", {0, 0}, {100, 100}), 1.0f).sprite = "no such picture";
  // Several frames pass, each drawing the piece, so a message logged per frame would be counted
  // more than once.
  runFor(0.1);
  EXPECT_EQ(painter.quads.at(0).texture, 0u);
  EXPECT_EQ(timesLogged("no such picture"), 1);
}

// The size is set in reference pixels, so 64 × 48 becomes 32 × 24 on a window at half scale. The
// anchors must also be brought together: were they left stretched over the 1080 wide canvas, a
// sizeDelta of 64 would be added to it and give 1144.
TEST_F(DrawingTest, NativeSizeIsThePicturesSizeInReferencePixels) {
  install({540, 960});
  engine::Pictures::define("drawing test icon", blankPicture(64, 48));
  GameObject& icon = piece("Icon", {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto& rect = *icon.getComponent<engine::UiRect>();
  rect.anchorMax = {1, 1};  // stretched over the canvas until sized
  Image& image = icon.addComponent<Image>();
  image.sprite = "drawing test icon";
  image.SetNativeSize();
  EXPECT_EQ(rect.sizeDelta, Vector2(64, 48));
  EXPECT_EQ(rect.anchorMax, rect.anchorMin);
  EXPECT_EQ(rect.screenRect().size(), Vector2(32, 24));
}

// An undefined picture has no size to take, so the piece keeps its 70 × 30 and the name is logged.
TEST_F(DrawingTest, NativeSizeWithoutAPictureChangesNothing) {
  install();
  GameObject& icon = centred("Icon", {0, 0}, {70, 30});
  Image& image = icon.addComponent<Image>();
  image.sprite = "not defined";
  image.SetNativeSize();
  EXPECT_EQ(icon.getComponent<engine::UiRect>()->sizeDelta, Vector2(70, 30));
  EXPECT_TRUE(logged("not defined"));
}

// The tint multiplies the image's own colour, leaving it unchanged underneath: 0.5 × 0.5 gives
// 0.25 while held, 0.5 again after release, and 0.5 × 0.2 gives 0.1 once disabled.
TEST_F(DrawingTest, AControlTintsItsImageWhilePressedAndWhenNotInteractable) {
  // The timeline has to be written before install(), which moves the script into the input system
  // and leaves the fixture's pointer empty.
  script->press(0.1, {270, 480}).release(0.3);
  install();
  GameObject& object = centred("Play", {0, 0}, {200, 100});
  marked(object, 0.5f);
  auto& button = object.addComponent<engine::Button>();
  button.pressedColor = {0.5f, 1.0f, 1.0f, 1.0f};
  button.disabledColor = {0.2f, 1.0f, 1.0f, 1.0f};
  // runFor() takes a time since the world's start, not a duration. The stops at 0.05, 0.2 and 0.35
  // therefore lie before the press at 0.1, between press and release, and after the release at
  // 0.3.
  runFor(0.05);
  EXPECT_FLOAT_EQ(painter.quads.at(0).color.r, 0.5f);
  runFor(0.2);
  EXPECT_FLOAT_EQ(painter.quads.at(0).color.r, 0.25f) << "held";
  runFor(0.35);
  EXPECT_FLOAT_EQ(painter.quads.at(0).color.r, 0.5f) << "released";
  button.interactable = false;
  frame();
  EXPECT_FLOAT_EQ(painter.quads.at(0).color.r, 0.1f);
}

// The steps run on one label and their changes stay in force, so each row differs from the state
// before it in a single thing. Rows that expect the same total as the row above show which changes
// reuse the texture.
TEST_F(DrawingTest, TextIsRasterizedAgainOnlyWhenItsWordsSizeOrFaceChange) {
  engine::UiSystem& ui = install({540, 960});
  Text& text = label("120");
  struct Step {
    const char* change;
    std::function<void()> apply;
    // Total number of rasterizer calls since the start, not the number caused by this step.
    size_t rasterized;
  };
  const std::vector<Step> steps{
      {"first frame", [] {}, 1},
      {"nothing", [] {}, 1},
      {"colour",
       [&] {
         text.color = {1, 0, 0, 1};
       },
       1},
      {"alignment", [&] { text.alignment = engine::TextAlignment::Right; }, 1},
      {"local scale",
       [&] {
         text.transform().localScale = {1.3f, 1.3f, 1.0f};
       },
       1},
      {"same words again", [&] { text.text = std::string("12") + "0"; }, 1},
      {"words", [&] { text.text = "130"; }, 2},
      {"font size", [&] { text.fontSize = 60.0f; }, 3},
      {"face", [&] { text.face = engine::FontFace::Emoji; }, 4},
      {"window size",
       [&] {
         // The canvas scale goes from 0.5 to 1, so the font of 60 needs 60 pixels instead of 30
         // and the old texture no longer fits.
         ui.setWindowSize({1080, 1920});
       },
       5},
  };
  for (const Step& step : steps) {
    step.apply();
    frame();
    EXPECT_EQ(rasterizer.calls.size(), step.rasterized) << step.change;
    EXPECT_EQ(painter.liveTextures.size(), 1u) << step.change << ": the old texture goes";
  }
  // The local scale of 1.3 set earlier is still in force, yet the size is 60 and not 78: local
  // scale stretches the quad and stays out of the rasterized size.
  EXPECT_EQ(rasterizer.calls.back().size, 60) << "a 60 px font at full scale";
}

// The texture belongs to the label's lifetime: a frame after the object is destroyed, no texture
// is left alive. The reference `text` must not be used after the destroy call.
TEST_F(DrawingTest, ADestroyedLabelGivesItsTextureBack) {
  install();
  Text& text = label("Bravo");
  frame();
  ASSERT_EQ(painter.liveTextures.size(), 1u);
  world.destroy(text.gameObject());
  frame();
  EXPECT_TRUE(painter.liveTextures.empty());
}

// Empty words skip the rasterizer altogether, so no picture of zero width is ever asked for.
TEST_F(DrawingTest, AnEmptyLabelDrawsNothingAndRasterizesNothing) {
  install();
  label("");
  frame();
  EXPECT_TRUE(painter.quads.empty());
  EXPECT_TRUE(rasterizer.calls.empty());
}

struct AlignmentCase {
  const char* name;
  engine::TextAlignment alignment;
  engine::FontFace face;
  const char* words;
  Vector2 min, max;  // in a 200 × 100 box centred at 540 × 960: window (220, 455) to (320, 505)
};
void PrintTo(const AlignmentCase& c, std::ostream* out) { *out << c.name; }

class TextPlacement : public DrawingTest, public testing::WithParamInterface<AlignmentCase> {};

// At 20 pixels "abcd" is 40 wide, so left starts at 220, centre at 250 and right ends at 320, with
// 470 to 490 in height. Twelve letters are 120 wide and shrink by 100 / 120, which makes them 50 /
// 3 tall. The emoji is scaled by 20 / 128, from 136 to 21.25 wide.
TEST_P(TextPlacement, WordsSitInTheirBoxByAlignmentCentredVertically) {
  install({540, 960});
  Text& text = label(GetParam().words);  // 40 reference px = 20 window px
  text.alignment = GetParam().alignment;
  text.face = GetParam().face;
  frame();
  ASSERT_EQ(painter.quads.size(), 1u);
  EXPECT_NEAR(painter.quads[0].min.x, GetParam().min.x, 1e-3f);
  EXPECT_NEAR(painter.quads[0].min.y, GetParam().min.y, 1e-3f);
  EXPECT_NEAR(painter.quads[0].max.x, GetParam().max.x, 1e-3f);
  EXPECT_NEAR(painter.quads[0].max.y, GetParam().max.y, 1e-3f);
}

// The fake rasterizer makes "abcd" 40 × 20 pixels; twelve letters (120 px) do not fit the 100 px box.
INSTANTIATE_TEST_SUITE_P(
    Alignments, TextPlacement,
    testing::Values(
        AlignmentCase{"left", engine::TextAlignment::Left, engine::FontFace::Text, "abcd", {220, 470}, {260, 490}},
        AlignmentCase{"centre", engine::TextAlignment::Center, engine::FontFace::Text, "abcd", {250, 470}, {290, 490}},
        AlignmentCase{"right", engine::TextAlignment::Right, engine::FontFace::Text, "abcd", {280, 470}, {320, 490}},
        AlignmentCase{"too wide",
                      engine::TextAlignment::Left,
                      engine::FontFace::Text,
                      "abcdefghijkl",
                      {220, 480 - 25.0f / 3},
                      {320, 480 + 25.0f / 3}},
        // Emoji come 136 × 128 and are scaled to the font's height.
        AlignmentCase{"emoji",
                      engine::TextAlignment::Center,
                      engine::FontFace::Emoji,
                      "x",
                      {270 - 10.625f, 470},
                      {270 + 10.625f, 490}}),
    ui_testing::CaseName());

// A wrapped sentence breaks at the box's width in pixels (200 reference pixels at half scale) and keeps its
// letter size; outlined words never wrap, they shrink like any one line.
TEST_F(DrawingTest, WrappedWordsBreakAtTheBoxsWidthInsteadOfShrinking) {
  install({540, 960});
  Text& sentence = label("abcdefghijkl abcd");  // 170 pixels on one line at 20 pixels
  sentence.wrap = true;
  frame();
  ASSERT_EQ(rasterizer.calls.size(), 1u);
  // 200 reference pixels at half scale. The fake then makes two lines of the 170 pixels, since
  // (170 + 99) / 100 is 2 in whole numbers.
  EXPECT_EQ(rasterizer.calls[0].wrapWidth, 100);
  EXPECT_EQ(rasterizer.calls[0].size, 20);
  ASSERT_EQ(painter.quads.size(), 1u);
  EXPECT_NEAR(painter.quads[0].max.x - painter.quads[0].min.x, 100.0f, 1e-3f);
  EXPECT_NEAR(painter.quads[0].max.y - painter.quads[0].min.y, 40.0f, 1e-3f) << "two lines of 20";

  // `wrap` stays true; only the face changes, which also forces the second rasterizer call.
  sentence.face = engine::FontFace::Outlined;
  frame();
  ASSERT_EQ(rasterizer.calls.size(), 2u);
  // Zero is the default that render() leaves in the record, so it shows that the single-line path
  // was taken and not renderWrapped().
  EXPECT_EQ(rasterizer.calls[1].wrapWidth, 0);
  EXPECT_EQ(rasterizer.calls[1].face, engine::FontFace::Outlined);
}

// A line shrinks to its box down to half its size; what needs more is cut at the last whole character that
// fits with an ellipsis at half size. The box is 100 pixels wide and the fake's letters 10 pixels a byte, so
// 20 bytes fit at half size and a cut line keeps 17 bytes before the ellipsis' three.
TEST_F(DrawingTest, ALineThatWouldShrinkBelowHalfIsCutWithAnEllipsis) {
  const std::string ellipsis = "\xe2\x80\xa6";
  std::string twoByteLetters;
  for (int i = 0; i < 30; ++i) twoByteLetters += "\xc3\xa9";
  struct Case {
    const char* name;
    std::string words;
    engine::FontFace face;
    std::string drawn;
  };
  const Case cases[] = {
      {"fits", "abcd", engine::FontFace::Text, "abcd"},
      {"shrinks", "abcdefghijkl", engine::FontFace::Text, "abcdefghijkl"},
      {"exactly half size", "abcdefghijklmnopqrst", engine::FontFace::Text, "abcdefghijklmnopqrst"},
      {"one letter more", "abcdefghijklmnopqrstu", engine::FontFace::Text, "abcdefghijklmnopq" + ellipsis},
      {"ten thousand letters", std::string(10000, 'w'), engine::FontFace::Text, std::string(17, 'w') + ellipsis},
      {"two-byte letters", twoByteLetters, engine::FontFace::Text, twoByteLetters.substr(0, 16) + ellipsis},
      {"a space before the cut", "abcdefghijklmnop qrstuvwxyz", engine::FontFace::Text, "abcdefghijklmnop" + ellipsis},
      {"outlined", std::string(40, 'o'), engine::FontFace::Outlined, std::string(17, 'o') + ellipsis},
      {"emoji are never cut", std::string(40, 'x'), engine::FontFace::Emoji, std::string(40, 'x')},
  };
  install({540, 960});
  Text& text = label("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    text.text = c.words;
    text.face = c.face;
    // Every row has words unlike the row before, so each frame must rasterize once; clearing here
    // makes calls[0] the row's own call.
    rasterizer.calls.clear();
    frame();
    ASSERT_EQ(rasterizer.calls.size(), 1u);
    EXPECT_EQ(rasterizer.calls[0].text, c.drawn);
    ASSERT_EQ(painter.quads.size(), 1u);
    EXPECT_LE(painter.quads[0].max.x - painter.quads[0].min.x, 100.0f + 1e-3f) << "within the box";
  }

  // A cut line is cut once: a pulse of the label's scale stretches its texture.
  text.text = std::string(10000, 'w');
  text.face = engine::FontFace::Text;
  frame();
  // Forgets the call that made the cut line, so whatever is recorded next can only come from the
  // change of scale. The words remain 10000 letters long while the texture shows 17 and the
  // ellipsis, and that difference must not count as a change.
  rasterizer.calls.clear();
  text.transform().localScale = {1.3f, 1.3f, 1.0f};
  frame();
  EXPECT_TRUE(rasterizer.calls.empty());
}

// Both backends are passed as null here. The frames must run without them, and screenRect() must
// still give the rectangle a drawn piece would have.
TEST_F(DrawingTest, WithoutAPainterNothingIsDrawnButLayoutStillWorks) {
  install({540, 960}, false);
  marked(centred("Badge", {0, 0}, {200, 100}), 1.0f);
  label("12");
  runFor(0.1);
  EXPECT_TRUE(painter.quads.empty());
  EXPECT_TRUE(rasterizer.calls.empty());
  EXPECT_EQ(world.findByName("Badge")->getComponent<engine::UiRect>()->screenRect().min, Vector2(220, 455));
}

}  // namespace
