// A 5 x 7 pixel font for the tools' pictures (the pose sheet's labels, the balance chart): capitals, digits
// and a little punctuation.
#pragma once

#include <string_view>

#include "drawing/raster.h"

namespace drawing {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Draws `text` with its top-left corner at (x, y), each font pixel `scale` picture pixels wide, one empty
// font column between letters. Lower case is drawn as capitals; a character the font lacks leaves a gap.
void drawText(Image& image, int x, int y, std::string_view text, int scale, Rgb color);

// The width in picture pixels that drawText covers.
int textWidth(std::string_view text, int scale);

}  // namespace drawing
