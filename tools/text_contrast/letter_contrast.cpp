// Finding the letters of a colour and what lies just around them.
#include "letter_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace text_contrast {
namespace {

// Undoes the sRGB curve, as luminance weights hold only for linear light.
float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(float r, float g, float b) { return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b); }

// A pixel within this much of the words' colour in every channel (0 to 1) is a letter's.
constexpr float kLetterTolerance = 0.1f;
// The ring read against the letters: two and three pixels out (across or up, whichever is further).
constexpr int kNearest = 2;
constexpr int kFurthest = 3;

}  // namespace

// Works in two passes, because a pixel's distance to the letters is known only once every letter
// pixel is marked.
Reading readLetters(const engine::Picture& picture, const Area& area, const engine::Color& words) {
  const auto channel = [&](int x, int y, int c) {
    return picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4 + c] / 255.0f;
  };
  // Staying three pixels inside the picture keeps the neighbour search below within `letter`;
  // letters in that margin are not counted.
  const int x0 = std::max(area.x, kFurthest), y0 = std::max(area.y, kFurthest);
  const int x1 = std::min(area.x + area.width, picture.width - kFurthest);
  const int y1 = std::min(area.y + area.height, picture.height - kFurthest);
  // Covers the whole picture because the search may step outside the area, where the marks stay 0.
  std::vector<char> letter(static_cast<size_t>(picture.width) * picture.height, 0);
  Reading reading;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const bool near = std::fabs(channel(x, y, 0) - words.r) < kLetterTolerance &&
                        std::fabs(channel(x, y, 1) - words.g) < kLetterTolerance &&
                        std::fabs(channel(x, y, 2) - words.b) < kLetterTolerance;
      if (near) {
        letter[static_cast<size_t>(y) * picture.width + x] = 1;
        ++reading.letterPixels;
      }
    }
  }
  std::vector<float> around;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (letter[static_cast<size_t>(y) * picture.width + x]) continue;
      // One past the furthest means no letter is in reach.
      int distance = kFurthest + 1;
      for (int dy = -kFurthest; dy <= kFurthest; ++dy) {
        for (int dx = -kFurthest; dx <= kFurthest; ++dx) {
          if (letter[static_cast<size_t>(y + dy) * picture.width + x + dx]) {
            distance = std::min(distance, std::max(std::abs(dx), std::abs(dy)));
          }
        }
      }
      // For a letter pixel at x = 10 with none nearer, x = 12 and 13 on its row count, while 11
      // and 14 do not.
      if (distance >= kNearest && distance <= kFurthest) {
        around.push_back(luminance(channel(x, y, 0), channel(x, y, 1), channel(x, y, 2)));
      }
    }
  }
  // The contrast also stays 0 when letters were found but no ring pixel lies inside the area.
  if (reading.letterPixels == 0 || around.empty()) return reading;
  // Only the middle element has to be in place, so a full sort is not needed; of four values it is
  // the third smallest.
  std::nth_element(around.begin(), around.begin() + static_cast<std::ptrdiff_t>(around.size() / 2), around.end());
  const float behind = around[around.size() / 2];
  const float own = luminance(words.r, words.g, words.b);
  // Lighter over darker, so light words on dark and dark on light read alike: from 1 for equal
  // luminance to 1.05 / 0.05 = 21 for black and white.
  reading.contrast = (std::max(own, behind) + 0.05f) / (std::min(own, behind) + 0.05f);
  return reading;
}

}  // namespace text_contrast
