// Finding the font files and turning text into white-on-clear pictures (emoji keep their colours).
#include "engine/sdl/sdl_text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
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

// Folders in search order: the user's own come before the system's, and a variable that is unset
// or empty adds none.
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
  // Names form the outer loop, so preference beats location: Comfortaa-Bold in /usr/share/fonts
  // wins over Comfortaa-Regular in the home folder.
  for (const std::string& name : names) {
    for (const auto& folder : folders) {
      // With an error code the filesystem calls report trouble instead of throwing; a folder that
      // fails partway is given up and the next one is tried.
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
  // On failure ready_ stays false, which sends every render to the blank rasterizer and keeps the
  // destructor from calling TTF_Quit.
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
    // A file that was found but did not open is forgotten too, so emojiFontPath() names only a
    // font in use.
    emojiPath_.clear();
  }
}

SdlTextRasterizer::~SdlTextRasterizer() {
  if (!ready_) return;
  // Fonts must be closed before TTF_Quit. The map can hold null for sizes that did not open.
  for (auto& [size, font] : textFonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (emojiFont_) TTF_CloseFont(emojiFont_);
  TTF_Quit();
}

// Opens each size once and keeps it until the destructor. A failure is stored as null as well, so
// a missing font is not tried again for every label.
TTF_Font* SdlTextRasterizer::textFont(int size) {
  auto found = textFonts_.find(size);
  if (found != textFonts_.end()) return found->second;
  TTF_Font* font = textPath_.empty() ? nullptr : TTF_OpenFont(textPath_.c_str(), size);
  textFonts_[size] = font;
  return font;
}

Picture SdlTextRasterizer::render(const std::string& utf8, int size, FontFace face) {
  // Size 2 becomes 4 and 1000 becomes 400, which also limits the font cache to 397 entries.
  const int pixels = std::clamp(size, kSmallestText, kLargestText);
  TTF_Font* font = !ready_ ? nullptr : face == FontFace::Emoji ? emojiFont_ : textFont(pixels);
  if (!font || utf8.empty()) return blank_.render(utf8, pixels, face);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  Picture picture = toPicture(rendered);
  if (rendered) SDL_FreeSurface(rendered);
  // A failed rendering arrives as an empty picture and is replaced by a blank one.
  return picture.width > 0 ? picture : blank_.render(utf8, pixels, face);
}

}  // namespace engine::sdl
