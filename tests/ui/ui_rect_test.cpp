// Where pieces land on screen: the canvas covering 9:16 and other windows, anchors, pivots,
// offsets, stretching, nesting, local scale, and moving a piece to a window point.
#include <gtest/gtest.h>

#include <ostream>

#include "ui_fixture.h"

namespace {

using engine::ScreenRect;
using engine::Vector2;

// Checks the rectangle each piece gets in window pixels, for given windows, anchors, pivots,
// offsets and scales. A Placed row holds the layout inputs; apply() copies them into a UiRect
// under the canvas or a parent, and expectRect() compares screenRect() with corners worked out by
// hand. Every test installs the interface without painter and rasterizer and runs no frame, so the
// layout has to be right as soon as it is asked for. Reference pixels go in, window pixels come
// out, and y grows upwards.
struct Placed {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, position, size;
};

// Writes all five layout inputs, so nothing depends on a new rectangle's defaults. The two anchors
// are set one by one because rows that stretch need them apart, which setAnchor() with its single
// point cannot express.
void apply(engine::UiRect& rect, const Placed& placed) {
  rect.anchorMin = placed.anchorMin;
  rect.anchorMax = placed.anchorMax;
  rect.pivot = placed.pivot;
  rect.anchoredPosition = placed.position;
  rect.sizeDelta = placed.size;
}

// Allows a thousandth of a pixel for float rounding in the scales. The checks do not stop at the
// first failure, so a wrong rectangle reports each edge that is off.
void expectRect(const ScreenRect& actual, Vector2 min, Vector2 max) {
  EXPECT_NEAR(actual.min.x, min.x, 1e-3f);
  EXPECT_NEAR(actual.min.y, min.y, 1e-3f);
  EXPECT_NEAR(actual.max.x, max.x, 1e-3f);
  EXPECT_NEAR(actual.max.y, max.y, 1e-3f);
}

class LayoutTest : public ui_testing::UiTest {};

// One row: a window size, a piece placed directly on the canvas, and the corners expected for it.
struct CanvasCase {
  const char* name;
  Vector2 window;
  Placed placed;
  Vector2 min, max;  // window pixels
};
void PrintTo(const CanvasCase& c, std::ostream* out) { *out << c.name; }

class CanvasLayout : public ui_testing::UiTest, public testing::WithParamInterface<CanvasCase> {};

// The bottom right row, traced: its anchor is (1080, 0), the offset moves the pivot to (1070, 20),
// and a 100 × 100 piece with pivot (1, 0) covers (970, 20) to (1070, 120). Half of that is (485,
// 10) to (535, 60). With stretched anchors the size is added to the span instead: the bottom bar
// is 1080 - 100 = 980 wide, or 490 in the window.
TEST_P(CanvasLayout, APieceLandsWhereItsAnchorPivotAndOffsetSay) {
  const CanvasCase& c = GetParam();
  install(c.window, false);
  auto& rect = world.createObject(c.placed.name, &canvas).addComponent<engine::UiRect>();
  apply(rect, c.placed);
  expectRect(rect.screenRect(), c.min, c.max);
}

// 540 × 960: half scale, the canvas is the reference 1080 × 1920. 800 × 900, wider than 9:16: the height
// over the shortest canvas height decides (900 / 1600 = 0.5625) and the canvas is 1422 × 1600, the
// window's own shape. 540 × 1200, taller: the width decides (0.5), a 1080 × 2400 canvas. Either way the
// canvas covers the window, a corner piece goes to the window's corner and a full one fills it.
INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasLayout,
    testing::Values(
        CanvasCase{"540x960 centre",
                   {540, 960},
                   {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}},
                   {220, 455},
                   {320, 505}},
        CanvasCase{"540x960 top left",
                   {540, 960},
                   {"top left", {0, 1}, {0, 1}, {0, 1}, {40, -60}, {300, 120}},
                   {20, 870},
                   {170, 930}},
        CanvasCase{"540x960 bottom right",
                   {540, 960},
                   {"bottom right", {1, 0}, {1, 0}, {1, 0}, {-10, 20}, {100, 100}},
                   {485, 10},
                   {535, 60}},
        CanvasCase{
            "540x960 full", {540, 960}, {"full", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}}, {0, 0}, {540, 960}},
        CanvasCase{"540x960 bottom bar",
                   {540, 960},
                   {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {-100, 200}},
                   {25, 0},
                   {515, 100}},
        CanvasCase{"800x900 centre",
                   {800, 900},
                   {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}},
                   {343.75f, 421.875f},
                   {456.25f, 478.125f}},
        CanvasCase{"800x900 top left",
                   {800, 900},
                   {"top left", {0, 1}, {0, 1}, {0, 1}, {40, -60}, {300, 120}},
                   {22.5f, 798.75f},
                   {191.25f, 866.25f}},
        CanvasCase{
            "800x900 full", {800, 900}, {"full", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}}, {0, 0}, {800, 900}},
        CanvasCase{
            "540x1200 full", {540, 1200}, {"full", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}}, {0, 0}, {540, 1200}},
        CanvasCase{"540x1200 centre",
                   {540, 1200},
                   {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}},
                   {220, 575},
                   {320, 625}}),
    ui_testing::CaseName());

struct NestedCase {
  const char* name;
  Placed child;
  Vector2 min, max;  // window pixels at 540 × 960, inside a 400 × 200 parent centred on the canvas
};
void PrintTo(const NestedCase& c, std::ostream* out) { *out << c.name; }

// Two tests share these rows, so a piece directly under the panel and one with a plain object in
// between are held to the same numbers.
class NestedLayout : public ui_testing::UiTest, public testing::WithParamInterface<NestedCase> {};

// Hanging below, traced: the anchor is the middle of the panel's lower edge, (540, 860), and the
// offset puts the pivot at (540, 850). The pivot is the piece's top middle, so 80 × 30 covers
// (500, 820) to (580, 850), which is (250, 410) to (290, 425) in the window.
TEST_P(NestedLayout, AChildIsLaidOutInItsParentsRectangle) {
  install({540, 960}, false);
  engine::GameObject& parent = centred("Panel", {0, 0}, {400, 200});
  auto& rect = world.createObject(GetParam().child.name, &parent).addComponent<engine::UiRect>();
  apply(rect, GetParam().child);
  expectRect(rect.screenRect(), GetParam().min, GetParam().max);
}

TEST_P(NestedLayout, AnObjectWithoutARectangleInBetweenPassesItsParentsRectangleOn) {
  install({540, 960}, false);
  engine::GameObject& parent = centred("Panel", {0, 0}, {400, 200});
  // The group gets no UiRect on purpose. The child must look past it to the panel; laid out
  // against the canvas instead, it would miss the expected corners.
  engine::GameObject& group = world.createObject("Group", &parent);
  auto& rect = world.createObject(GetParam().child.name, &group).addComponent<engine::UiRect>();
  apply(rect, GetParam().child);
  expectRect(rect.screenRect(), GetParam().min, GetParam().max);
}

// The parent covers reference pixels (340, 860) to (740, 1060).
INSTANTIATE_TEST_SUITE_P(
    Anchors, NestedLayout,
    testing::Values(
        NestedCase{"bottom left", {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}}, {175, 440}, {200, 465}},
        NestedCase{"top right", {"top right", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 40}}, {320, 510}, {370, 530}},
        NestedCase{"hanging below",
                   {"hanging below", {.5f, 0}, {.5f, 0}, {.5f, 1}, {0, -10}, {80, 30}},
                   {250, 410},
                   {290, 425}},
        NestedCase{"inset", {"inset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}}, {175, 435}, {365, 525}}),
    ui_testing::CaseName());

// The panel's 400 × 200 doubles in reference pixels and halves in the window, so it covers 400 ×
// 200 pixels around (270, 480). The corner piece follows both its parent's moved edge and its
// scale: 50 reference pixels become 50 window pixels starting at (70, 380).
TEST_F(LayoutTest, ALocalScaleScalesThePieceAndItsChildrenAboutItsPivot) {
  install({540, 960}, false);
  engine::GameObject& panel = centred("Panel", {0, 0}, {400, 200});
  panel.transform().localScale = {2.0f, 2.0f, 1.0f};
  engine::GameObject& corner = piece("Corner", {0, 0}, {0, 0}, {0, 0}, {50, 50}, &panel);
  expectRect(panel.getComponent<engine::UiRect>()->screenRect(), {70, 380}, {470, 580});
  expectRect(corner.getComponent<engine::UiRect>()->screenRect(), {70, 380}, {120, 430});
}

// Anchors, offsets, an uneven pivot and a scaled parent are combined so that setPosition() has to
// undo all of them. One reference pixel of the label is 0.5625 × 1.5 = 0.84375 window pixels,
// which makes it 67.5 × 33.75.
TEST_F(LayoutTest, SettingAPositionPutsThePivotOnThatWindowPoint) {
  install({800, 900}, false);
  engine::GameObject& panel = piece("Panel", {0, 1}, {0, 1}, {30, -40}, {400, 200});
  panel.transform().localScale = {1.5f, 1.5f, 1.0f};
  auto& label = *piece("Label", {1, 0}, {0.25f, 0.75f}, {-20, 10}, {80, 40}, &panel).getComponent<engine::UiRect>();
  label.setPosition({500, 300});
  EXPECT_NEAR(label.position().x, 500, 1e-3f);
  EXPECT_NEAR(label.position().y, 300, 1e-3f);
  const ScreenRect rect = label.screenRect();
  // Finds the pivot again from the rectangle, a quarter of the way across and three quarters up,
  // so the check does not rest on position() alone agreeing with setPosition().
  EXPECT_NEAR(rect.min.x + rect.size().x * 0.25f, 500, 1e-3f);
  EXPECT_NEAR(rect.min.y + rect.size().y * 0.75f, 300, 1e-3f);
}

// The rectangle is read right after the resize, with no frame between, so a result kept from the
// 540 × 960 window would fail. At scale 1 the badge is its full 200 × 100 around (540, 960).
TEST_F(LayoutTest, TheLayoutFollowsTheWindowWhenItIsResized) {
  engine::UiSystem& ui = install({540, 960}, false);
  auto& rect = *centred("Badge", {0, 0}, {200, 100}).getComponent<engine::UiRect>();
  ui.setWindowSize({1080, 1920});
  expectRect(rect.screenRect(), {440, 910}, {640, 1010});
  EXPECT_FLOAT_EQ(canvas.getComponent<engine::Canvas>()->scaleFactor(), 1.0f);
}

// In a landscape window the interface is scaled to fit 1600 reference pixels of height, not 1920: larger
// by a fifth, while a canvas kept at 1920 (the sky behind the scene) scales as the 3D view does.
TEST_F(LayoutTest, ALandscapeWindowScalesTheCanvasToItsShortestHeight) {
  install({800, 600}, false);
  // Taken by reference, so that the assignment further down changes the canvas itself.
  auto& shortest = canvas.getComponent<engine::Canvas>()->shortestHeight;
  EXPECT_FLOAT_EQ(shortest, engine::kShortestCanvasHeight);
  auto& rect = *centred("Badge", {0, 0}, {200, 100}).getComponent<engine::UiRect>();
  // The height decides here: 600 / 1600 is 0.375, well below 800 / 1080 for the width. The badge
  // is then 75 × 37.5 around (400, 300).
  EXPECT_FLOAT_EQ(canvas.getComponent<engine::Canvas>()->scaleFactor(), 0.375f);
  expectRect(rect.screenRect(), {362.5f, 281.25f}, {437.5f, 318.75f});
  // With 1920 the scale drops to 600 / 1920 = 0.3125 and the badge to 62.5 × 31.25. Both are read
  // at once, so the scale has to follow the field without waiting for a frame.
  shortest = engine::kReferenceHeight;
  EXPECT_FLOAT_EQ(canvas.getComponent<engine::Canvas>()->scaleFactor(), 0.3125f);
  expectRect(rect.screenRect(), {368.75f, 284.375f}, {431.25f, 315.625f});
}

}  // namespace
