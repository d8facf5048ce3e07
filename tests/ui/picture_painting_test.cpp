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

std::array<int, 4> pixel(const Picture& picture, int x, int y) {
  const size_t at = (static_cast<size_t>(y) * picture.width + x) * 4;
  return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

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
  ASSERT_EQ(picture.rgba.size(), static_cast<size_t>(picture.width) * picture.height * 4);
  const auto got = pixel(picture, GetParam().x, GetParam().y);
  for (int channel = 0; channel < 4; ++channel) {
    EXPECT_NEAR(got[channel], GetParam().expected[channel], 1) << GetParam().name << " channel " << channel;
  }
}

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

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
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

}  // namespace
