// Finding the font files and turning text into white-on-clear pictures (emoji keep their colours).
#include "engine/sdl/sdl_text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/log.h"
#include "engine/sdl/sdl_picture.h"

namespace engine::sdl {
namespace {

// The colour emoji font has one bitmap size; asked for this point size it draws it unscaled.
constexpr int kEmojiPointSize = 109;
constexpr int kSmallestText = 4;
constexpr int kLargestText = 400;

std::vector<std::filesystem::path> fontFolders() {
  std::vector<std::filesystem::path> folders;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    folders.emplace_back(std::filesystem::path(data) / "fonts");
  if (const char* home = std::getenv("HOME"); home && *home) {
    folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    folders.emplace_back(std::filesystem::path(home) / ".fonts");
  }
  folders.emplace_back("/usr/local/share/fonts");
  folders.emplace_back("/usr/share/fonts");
  return folders;
}

// The first of the file names, in order of preference, found under any font folder.
std::string findFont(const std::vector<std::string>& names) {
  const auto folders = fontFolders();
  for (const std::string& name : names) {
    for (const auto& folder : folders) {
      std::error_code error;
      if (!std::filesystem::is_directory(folder, error)) continue;
      for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
           !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().filename() == name) return it->path().string();
      }
    }
  }
  return {};
}

}  // namespace

SdlTextRasterizer::SdlTextRasterizer() {
  if (TTF_Init() != 0) {
    Log::debug(std::string("Text cannot be drawn (") + TTF_GetError() + "): labels are blank");
    return;
  }
  ready_ = true;
  textPath_ = findFont({"Comfortaa-Bold.ttf", "Comfortaa-Regular.ttf"});
  if (textPath_.empty()) {
    textPath_ = findFont({"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"});
    Log::debug(textPath_.empty() ? "No Comfortaa or DejaVu Sans font (fonts-comfortaa): labels are blank"
                                 : "No Comfortaa font (fonts-comfortaa): labels use DejaVu Sans");
  }
  emojiPath_ = findFont({"NotoColorEmoji.ttf"});
  if (!emojiPath_.empty()) emojiFont_ = TTF_OpenFont(emojiPath_.c_str(), kEmojiPointSize);
  if (!emojiFont_) {
    Log::debug("No colour emoji font (fonts-noto-color-emoji): icons are blank");
    emojiPath_.clear();
  }
}

SdlTextRasterizer::~SdlTextRasterizer() {
  if (!ready_) return;
  for (auto& [size, font] : textFonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (emojiFont_) TTF_CloseFont(emojiFont_);
  TTF_Quit();
}

TTF_Font* SdlTextRasterizer::textFont(int size, int outline) {
  auto found = textFonts_.find({size, outline});
  if (found != textFonts_.end()) return found->second;
  TTF_Font* font = textPath_.empty() ? nullptr : TTF_OpenFont(textPath_.c_str(), size);
  if (font && outline > 0) TTF_SetFontOutline(font, outline);
  textFonts_[{size, outline}] = font;
  return font;
}

namespace {

Picture blended(TTF_Font* font, const std::string& utf8) {
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  Picture picture = toPicture(rendered);
  if (rendered) SDL_FreeSurface(rendered);
  return picture;
}

}  // namespace

// The rim is the letters drawn grown by the outline; the letters go over it, `rim` pixels in from its
// corner, where SDL_ttf places a grown glyph's own outline.
Picture SdlTextRasterizer::outlined(const std::string& utf8, int size) {
  const int rim = outlinePixels(size);
  TTF_Font* rimFont = textFont(size, rim);
  TTF_Font* letterFont = textFont(size, 0);
  if (!rimFont || !letterFont) return {};
  Picture picture = blended(rimFont, utf8);
  const Picture letters = blended(letterFont, utf8);
  for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
    std::copy(kOutlineRgb, kOutlineRgb + 3, &picture.rgba[i]);
  }
  for (int y = 0; y < letters.height && y + rim < picture.height; ++y) {
    for (int x = 0; x < letters.width && x + rim < picture.width; ++x) {
      const std::uint8_t* top = &letters.rgba[(static_cast<size_t>(y) * letters.width + x) * 4];
      std::uint8_t* out = &picture.rgba[(static_cast<size_t>(y + rim) * picture.width + x + rim) * 4];
      // White letters over the rim, straight alpha: a = a_top + a_rim (1 - a_top).
      const float aTop = top[3] / 255.0f;
      const float aRim = out[3] / 255.0f;
      const float a = aTop + aRim * (1.0f - aTop);
      if (a <= 0.0f) continue;
      for (int c = 0; c < 3; ++c) {
        const float colour = (255.0f * aTop + out[c] * aRim * (1.0f - aTop)) / a;
        out[c] = static_cast<std::uint8_t>(std::lround(colour));
      }
      out[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
    }
  }
  return picture;
}

Picture SdlTextRasterizer::renderWrapped(const std::string& utf8, int size, int width) {
  const int pixels = std::clamp(size, kSmallestText, kLargestText);
  TTF_Font* font = ready_ && !utf8.empty() ? textFont(pixels, 0) : nullptr;
  if (!font) return blank_.renderWrapped(utf8, pixels, width);
  TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                                         static_cast<Uint32>(std::max(width, 1)));
  Picture picture = toPicture(rendered);
  if (rendered) SDL_FreeSurface(rendered);
  return picture.width > 0 ? picture : blank_.renderWrapped(utf8, pixels, width);
}

Picture SdlTextRasterizer::render(const std::string& utf8, int size, FontFace face) {
  const int pixels = std::clamp(size, kSmallestText, kLargestText);
  if (!ready_ || utf8.empty()) return blank_.render(utf8, pixels, face);
  Picture picture;
  if (face == FontFace::Emoji) {
    if (emojiFont_) picture = blended(emojiFont_, utf8);
  } else if (face == FontFace::Outlined) {
    picture = outlined(utf8, pixels);
  } else if (TTF_Font* font = textFont(pixels, 0)) {
    picture = blended(font, utf8);
  }
  return picture.width > 0 ? picture : blank_.render(utf8, pixels, face);
}

}  // namespace engine::sdl
