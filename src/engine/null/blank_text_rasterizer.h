// The headless text backend: no fonts, just a clear picture as large as the text would be, so layout
// that depends on a label's size behaves as it does in the window.
#pragma once

#include "engine/ui/ui_painter.h"

namespace engine {

class BlankTextRasterizer : public TextRasterizer {
 public:
  // Text: about 0.55 × size wide per character and 1.2 × size high, outlined text larger by its rim on
  // every side. Emoji: 136 × 128 each, as the colour emoji font draws them.
  Picture render(const std::string& utf8, int size, FontFace face) override;
  int width(const std::string& utf8, int size, FontFace face) override;
  // As many lines of the one-line size as the width needs, each at most that wide.
  Picture renderWrapped(const std::string& utf8, int size, int width) override;
};

}  // namespace engine
