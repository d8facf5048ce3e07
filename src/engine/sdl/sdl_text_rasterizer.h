// Text for the UI from SDL_ttf: the game's labels in Comfortaa (DejaVu Sans where it is not installed),
// emoji icons in colour from Noto Color Emoji. Fonts are looked for when the game starts; a missing one
// is said in one log line and its text comes out blank at the size it would have had.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/null/blank_text_rasterizer.h"
#include "engine/ui/ui_painter.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class SdlTextRasterizer : public TextRasterizer {
 public:
  SdlTextRasterizer();
  ~SdlTextRasterizer() override;
  SdlTextRasterizer(const SdlTextRasterizer&) = delete;
  SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

  Picture render(const std::string& utf8, int size, FontFace face) override;

  // The font files in use; empty when none was found.
  const std::string& textFontPath() const { return textPath_; }
  const std::string& emojiFontPath() const { return emojiPath_; }

 private:
  TTF_Font* textFont(int size);

  bool ready_ = false;
  std::string textPath_;
  std::string emojiPath_;
  std::map<int, TTF_Font*> textFonts_;  // by pixel size
  TTF_Font* emojiFont_ = nullptr;
  BlankTextRasterizer blank_;
};

}  // namespace engine::sdl
