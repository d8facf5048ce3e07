// Text for the UI from SDL_ttf: the game's labels in Comfortaa, plain or inside a dark rim, emoji icons in
// colour from Noto Color Emoji, or, where this build cannot draw that font (the browser's) or it is missing,
// from the pictures of it made at build time (engine/ui/emoji_pictures.h). A text with a letter Comfortaa lacks (a
// player's name in Greek, Chinese, Japanese, Korean) is drawn whole in the first fallback that has all its letters:
// DejaVu Sans, then WenQuanYi Micro Hei for the CJK scripts (which has Latin letters too). A whole name in one font
// reads better than letters of two; a text no font covers goes to the one that has the most of it. Fonts are looked for
// when the game starts; a missing one is said in one log line, and text with no font at all comes out blank at the size
// it would have had.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/null/blank_text_rasterizer.h"
#include "engine/ui/emoji_pictures.h"
#include "engine/ui/ui_painter.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Where emoji come from: the colour emoji font, looked for in the font folders, and where it is missing the
// emoji pictures, looked for there too; or the pictures alone.
enum class EmojiSource { ColourFont, Pictures };

// The browser's FreeType is built without the PNG support the colour emoji font needs.
#if defined(__EMSCRIPTEN__)
inline constexpr EmojiSource kThisBuildsEmoji = EmojiSource::Pictures;
#else
inline constexpr EmojiSource kThisBuildsEmoji = EmojiSource::ColourFont;
#endif

class SdlTextRasterizer : public TextRasterizer {
 public:
  explicit SdlTextRasterizer(EmojiSource emoji = kThisBuildsEmoji);
  ~SdlTextRasterizer() override;
  SdlTextRasterizer(const SdlTextRasterizer&) = delete;
  SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

  Picture render(const std::string& utf8, int size, FontFace face) override;
  int width(const std::string& utf8, int size, FontFace face) override;
  Picture renderWrapped(const std::string& utf8, int size, int width) override;

  // The font files in use; empty when none was found (the emoji font's also when the pictures stand in).
  const std::string& textFontPath() const;
  const std::string& emojiFontPath() const { return emojiPath_; }
  // The emoji pictures in use, when they stand in for the colour emoji font.
  const std::optional<EmojiPictures>& emojiPictures() const { return emojiPictures_; }
  // The font file a text is drawn in (for the text face); empty when there is no text font.
  const std::string& fontPathFor(const std::string& utf8) const;

 private:
  // The text font (an index into textPaths_) that has the most of the text's letters, the first on a tie.
  size_t fontFor(const std::string& utf8) const;
  // A text font at a pixel size, drawing its letters grown by `outline` pixels (0: the letters).
  TTF_Font* textFont(size_t font, int size, int outline);
  Picture outlined(const std::string& utf8, int size);
  // Reads the emoji pictures from the font folders; says in one line why there are none.
  void loadEmojiPictures();
  Picture emoji(const std::string& utf8);

  bool ready_ = false;
  std::vector<std::string> textPaths_;  // the game's font first, then the fallbacks, in order
  std::vector<TTF_Font*> probes_;       // one open font per path, to ask which letters it has
  std::string emojiPath_;
  std::map<std::tuple<size_t, int, int>, TTF_Font*> textFonts_;  // by font, pixel size and outline
  TTF_Font* emojiFont_ = nullptr;
  std::optional<EmojiPictures> emojiPictures_;
  std::set<std::string> missingEmoji_;  // told once each
  BlankTextRasterizer blank_;
};

}  // namespace engine::sdl
