// Text for the UI from SDL_ttf: the game's labels in Comfortaa (DejaVu Sans where it is not installed),
// plain or inside a dark rim, emoji icons in colour from Noto Color Emoji. Fonts are looked for when the game starts; a
// missing one is said in one log line and its text comes out blank at the size it would have had.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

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
  Picture renderWrapped(const std::string& utf8, int size, int width) override;

  // The font files in use; empty when none was found.
  const std::string& textFontPath() const { return textPath_; }
  const std::string& emojiFontPath() const { return emojiPath_; }

 private:
  // The game's font at a pixel size, drawing its letters grown by `outline` pixels (0: the letters).
  TTF_Font* textFont(int size, int outline);
  Picture outlined(const std::string& utf8, int size);

  bool ready_ = false;
  std::string textPath_;
  std::string emojiPath_;
  std::map<std::pair<int, int>, TTF_Font*> textFonts_;  // by pixel size and outline
  TTF_Font* emojiFont_ = nullptr;
  BlankTextRasterizer blank_;
};

}  // namespace engine::sdl
