// Pictures painted in code: shapes cover what they should, fade at their edges, and gradients run end to end.
#include "engine/ui/picture_painting.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>

namespace {

using engine::Color;
using engine::Picture;

// Paints shapes and gradients in code and compares their bytes with values worked out
// independently. One group checks chosen pixels against fixed colours; the other recomputes the
// coverage of every pixel from the signed distance to the shape's edge. Both read the same layout:
// rows from the top, four bytes to a pixel, with alpha last. A difference of one step in 255 is
// accepted, so that rounding does not decide a test.
std::array<int, 4> pixel(const Picture& picture, int x, int y) {
  // The cast comes first so that the whole index is computed in size_t. In a picture 40 wide,
  // pixel (20, 10) starts at (10 × 40 + 20) × 4 = 1680.
  const size_t at = (static_cast<size_t>(y) * picture.width + x) * 4;
  return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

// paint is stored as a function, so the picture is made when the test runs and not when the list
// of cases is built.
struct PixelCase {
  const char* name;
  std::function<Picture()> paint;
  int width, height;
  int x, y;  // from the top left
  std::array<int, 4> expected;
};
void PrintTo(const PixelCase& c, std::ostream* out) { *out << c.name; }

class PaintedPixels : public testing::TestWithParam<PixelCase> {};

TEST_P(PaintedPixels, APixelHasTheShapesColourWhereTheShapeCoversIt) {
  const Picture picture = GetParam().paint();
  ASSERT_EQ(picture.width, GetParam().width);
  ASSERT_EQ(picture.height, GetParam().height);
  // These checks are ASSERTs because pixel() indexes the bytes without a bounds check; a picture
  // of the wrong size has to stop the test first.
  ASSERT_EQ(picture.rgba.size(), static_cast<size_t>(picture.width) * picture.height * 4);
  const auto got = pixel(picture, GetParam().x, GetParam().y);
  for (int channel = 0; channel < 4; ++channel) {
    EXPECT_NEAR(got[channel], GetParam().expected[channel], 1) << GetParam().name << " channel " << channel;
  }
}

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// The partly covered disc pixel (2, 3) has its centre at (2.5, 3.5), about 9.925 from the middle
// (10, 10). With radius 10 the signed distance is -0.075, coverage is 0.575, and alpha is 147. For
// the gradients, row 2 of 5 lies at 2/4, an even mix of both ends, so red and blue are each 128.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PaintedPixels,
    testing::Values(
        PixelCase{"rounded rectangle, middle",
                  [] { return engine::roundedRectangle(40, 20, 8); },
                  40,
                  20,
                  20,
                  10,
                  {255, 255, 255, 255}},
        PixelCase{"rounded rectangle, cut corner",
                  [] { return engine::roundedRectangle(40, 20, 8); },
                  40,
                  20,
                  0,
                  0,
                  {255, 255, 255, 0}},
        PixelCase{"rounded rectangle, straight edge",
                  [] { return engine::roundedRectangle(40, 20, 8); },
                  40,
                  20,
                  0,
                  10,
                  {255, 255, 255, 255}},
        PixelCase{
            "square corners", [] { return engine::roundedRectangle(40, 20, 0); }, 40, 20, 0, 0, {255, 255, 255, 255}},
        PixelCase{"half-clear red disc, centre",
                  [] {
                    // The half alpha must show up in the alpha channel alone: red stays 255, so
                    // the colour is not multiplied by it.
                    return engine::circle(21, {1, 0, 0, 0.5f});
                  },
                  21,
                  21,
                  10,
                  10,
                  {255, 0, 0, 128}},
        PixelCase{"disc, corner", [] { return engine::circle(21); }, 21, 21, 0, 0, {255, 255, 255, 0}},
        PixelCase{"disc, edge partly covered", [] { return engine::circle(20); }, 20, 20, 2, 3, {255, 255, 255, 147}},
        PixelCase{"ring, hole", [] { return engine::ring(40, 6); }, 40, 40, 20, 20, {255, 255, 255, 0}},
        PixelCase{"ring, band", [] { return engine::ring(40, 6); }, 40, 40, 2, 20, {255, 255, 255, 255}},
        PixelCase{"ring, outside", [] { return engine::ring(40, 6); }, 40, 40, 0, 0, {255, 255, 255, 0}},
        PixelCase{
            "gradient, first row", [] { return engine::gradient(2, 5, kRed, kBlue); }, 2, 5, 1, 0, {255, 0, 0, 255}},
        PixelCase{
            "gradient, middle row", [] { return engine::gradient(2, 5, kRed, kBlue); }, 2, 5, 0, 2, {128, 0, 128, 255}},
        PixelCase{
            "gradient, last row", [] { return engine::gradient(2, 5, kRed, kBlue); }, 2, 5, 0, 4, {0, 0, 255, 255}},
        PixelCase{"sideways gradient, last column",
                  [] { return engine::gradient(3, 2, kRed, kBlue, engine::GradientDirection::LeftToRight); },
                  3,
                  2,
                  2,
                  0,
                  {0, 0, 255, 255}}),
    [](const testing::TestParamInfo<PixelCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "disc, corner"
      // becomes "disc__corner". Two case names must not become equal this way, since parameter
      // names have to be unique.
      std::string name = info.param.name;
      for (char& ch : name) {
        // isalnum is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

}  // namespace

namespace {

// The fast fill skips the edge sums inside a shape; every pixel must still match the plain per-pixel rule:
// alpha = clamp(0.5 - signed distance) at the pixel's centre.
TEST(PaintedShapes, FastFilledShapesMatchTheirDistanceRuleAtEveryPixel) {
  struct Case {
    int width;
    int height;
    float radius;
  };
  // The sizes mix odd and even sides, a radius of zero, and radii of half the side, where a square
  // becomes a full disc.
  for (const Case& c : {Case{7, 5, 2.0f}, Case{64, 33, 10.0f}, Case{100, 100, 50.0f}, Case{201, 97, 0.0f},
                        Case{96, 240, 24.5f}, Case{3, 3, 1.5f}}) {
    const engine::Picture picture = engine::roundedRectangle(c.width, c.height, c.radius, {1, 1, 1, 1});
    const engine::Vector2 half{c.width * 0.5f, c.height * 0.5f};
    // A corner cannot be rounder than half the shorter side; for 7 × 5 the most is 2.5.
    const float r = std::clamp(c.radius, 0.0f, std::min(half.x, half.y));
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const engine::Vector2 p{x + 0.5f, y + 0.5f};
        // q measures how far the pixel's centre lies beyond the inner rectangle that remains when
        // the radius is taken off each side. A negative part means it is inside on that axis.
        const engine::Vector2 q = glm::abs(p - half) - (half - r);
        // Outside the inner rectangle the first term gives the distance to it, inside the second
        // gives a negative depth, and taking off r moves the zero line out to the rounded edge.
        // For 7 × 5 with radius 2, pixel (0, 0) has q = (1.5, 1.5), so d = 2.121 - 2 = 0.121 and
        // alpha is 97.
        const float d = glm::length(glm::max(q, engine::Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
        const int expected = static_cast<int>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255.0f + 0.5f);
        const int alpha = picture.rgba[(static_cast<size_t>(y) * c.width + x) * 4 + 3];
        // ASSERT stops at the first wrong pixel; a faulty shape would otherwise report thousands.
        ASSERT_NEAR(alpha, expected, 1) << c.width << "x" << c.height << " r" << c.radius << " at " << x << "," << y;
      }
    }
  }
  // In the one-pixel disc the centre lies 0.5 inside the edge, so it is fully opaque. With
  // diameter 2 each pixel's centre is 0.707 from the middle, d is -0.293, and alpha is 202.
  for (int diameter : {1, 2, 9, 50, 97}) {
    const engine::Picture disc = engine::circle(diameter, {1, 1, 1, 1});
    const float radius = diameter * 0.5f;
    for (int y = 0; y < diameter; ++y) {
      for (int x = 0; x < diameter; ++x) {
        const float d = glm::length(engine::Vector2(x + 0.5f, y + 0.5f) - engine::Vector2(radius)) - radius;
        const int expected = static_cast<int>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255.0f + 0.5f);
        ASSERT_NEAR(disc.rgba[(static_cast<size_t>(y) * diameter + x) * 4 + 3], expected, 1)
            << "disc " << diameter << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
