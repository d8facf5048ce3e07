// The text contrast meter reads letters against what lies just around them: a white bar in a navy rim on a
// sky blue reads as the rim allows, the same bar straight on the sky as the sky does, and a rectangle
// without the words' colour reads nothing.
#include "letter_contrast.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

engine::Picture filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  engine::Picture picture{width, height, {}};
  for (int i = 0; i < width * height; ++i) picture.rgba.insert(picture.rgba.end(), {r, g, b, 255});
  return picture;
}

void paint(engine::Picture& picture, int x0, int y0, int x1, int y1, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      std::uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
      p[0] = r, p[1] = g, p[2] = b;
    }
  }
}

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const text_contrast::Area kAll{0, 0, 40, 30};

TEST(LetterContrast, AnOutlinedLetterReadsAgainstItsRimAndAPlainOneAgainstTheSky) {
  engine::Picture sky = filled(40, 30, 107, 170, 255);  // a midday sky blue
  paint(sky, 10, 10, 30, 20, 255, 255, 255);
  const text_contrast::Reading plain = text_contrast::readLetters(sky, kAll, kWhite);
  EXPECT_EQ(plain.letterPixels, 200);
  EXPECT_NEAR(plain.contrast, 2.3f, 0.1f);

  engine::Picture outlined = filled(40, 30, 107, 170, 255);
  paint(outlined, 6, 6, 34, 24, 13, 15, 36);  // a rim of four pixels
  paint(outlined, 10, 10, 30, 20, 255, 255, 255);
  EXPECT_NEAR(text_contrast::readLetters(outlined, kAll, kWhite).contrast, 18.9f, 0.2f);
}

TEST(LetterContrast, ARectangleWithoutTheWordsColourReadsNothing) {
  const engine::Picture sky = filled(40, 30, 107, 170, 255);
  const text_contrast::Reading reading = text_contrast::readLetters(sky, kAll, kWhite);
  EXPECT_EQ(reading.letterPixels, 0);
  EXPECT_EQ(reading.contrast, 0.0f);
}

}  // namespace
