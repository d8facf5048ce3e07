// How well words read in a picture: in a rectangle around a label, the pixels of the words' colour are its
// letters; the pixels two and three pixels out from them, past the letters' soft edge, are what the eye
// reads them against (a card, the sky, or an outline's rim when it is two pixels or more). The contrast is
// WCAG's, of the words' colour against the median of those pixels.
#pragma once

#include "engine/ui/ui_painter.h"

namespace text_contrast {

struct Area {
  int x = 0, y = 0, width = 0, height = 0;  // pixels from the top left
};

struct Reading {
  int letterPixels = 0;   // pixels of the words' colour; a figure over fewer than 200 says little
  float contrast = 0.0f;  // 0 when the rectangle holds no letters
};

Reading readLetters(const engine::Picture& picture, const Area& area, const engine::Color& words);

}  // namespace text_contrast
