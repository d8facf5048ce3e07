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

#include "engine/files.h"
#include "engine/log.h"
#include "engine/sdl/sdl_picture.h"
#include "engine/utf8.h"

namespace engine::sdl {
namespace {

// The colour emoji font has one bitmap size; asked for this point size it draws it unscaled.
constexpr int kEmojiPointSize = 109;
// Sizes asked for are clamped to this range before a text font is opened: 0 becomes 4 and 1000
// becomes 400.
constexpr int kSmallestText = 4;
constexpr int kLargestText = 400;

std::vector<std::filesystem::path> fontFolders() {
  std::vector<std::filesystem::path> folders;
  // An empty variable counts as unset; otherwise the path would be the relative "fonts", looked up
  // in the working directory.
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
  // Names are the outer loop, so preference beats folder order: a bold face in the last folder
  // wins over a regular one in the first.
  for (const std::string& name : names) {
    for (const auto& folder : folders) {
      // The calls that take an error code report a missing or unreadable folder through it instead
      // of throwing; the search then goes on with the next folder.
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

// Probes ask only which letters a font has; their size does not matter.
constexpr int kProbeSize = 16;

// A failed draw gives a null surface and so an empty picture, which the callers recognise by its
// width of 0.
Picture blended(TTF_Font* font, const std::string& utf8) {
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  Picture picture = toPicture(rendered);
  if (rendered) SDL_FreeSurface(rendered);
  return picture;
}

}  // namespace

SdlTextRasterizer::SdlTextRasterizer(EmojiSource emoji) {
  if (TTF_Init() != 0) {
    Log::debug(std::string("Text cannot be drawn (") + TTF_GetError() + "): labels are blank");
    // With ready_ still false, drawing and measuring go to blank_ and the destructor closes
    // nothing.
    return;
  }
  ready_ = true;
  const std::string comfortaa = findFont({"Comfortaa-Bold.ttf", "Comfortaa-Regular.ttf"});
  const std::string dejaVu = findFont({"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"});
  const std::string cjk = findFont({"wqy-microhei.ttc"});
  if (comfortaa.empty()) {
    Log::debug(dejaVu.empty() ? "No Comfortaa or DejaVu Sans font (fonts-comfortaa): labels are blank"
                              : "No Comfortaa font (fonts-comfortaa): labels use DejaVu Sans");
  }
  if (cjk.empty()) {
    Log::debug("No CJK font (fonts-wqy-microhei): names in Chinese, Japanese or Korean letters show as boxes");
  }
  // The order is the order of preference that fontFor() relies on. A font joins both lists only
  // once it has opened, so one index means the same font in textPaths_ and probes_.
  for (const std::string& path : {comfortaa, dejaVu, cjk}) {
    if (path.empty()) continue;
    TTF_Font* probe = TTF_OpenFont(path.c_str(), kProbeSize);
    if (probe == nullptr) {
      Log::debug("The font " + path + " cannot be read (" + TTF_GetError() + ")");
      continue;
    }
    textPaths_.push_back(path);
    probes_.push_back(probe);
  }
  if (emoji == EmojiSource::ColourFont) {
    emojiPath_ = findFont({"NotoColorEmoji.ttf"});
    if (!emojiPath_.empty()) emojiFont_ = TTF_OpenFont(emojiPath_.c_str(), kEmojiPointSize);
  }
  // This covers a source other than the colour font, a font file not found and one that would not
  // open. Clearing the path keeps it from naming a font that is not in use.
  if (!emojiFont_) {
    emojiPath_.clear();
    loadEmojiPictures();
  }
}

void SdlTextRasterizer::loadEmojiPictures() {
  const std::string atlas = findFont({kEmojiAtlasFile});
  if (atlas.empty()) {
    Log::debug(std::string("No colour emoji font (fonts-noto-color-emoji) nor emoji pictures (") + kEmojiAtlasFile +
               "): icons are blank");
    return;
  }
  // The index is taken from the atlas's own folder rather than searched for, so the two files
  // belong together.
  const std::string index = (std::filesystem::path(atlas).parent_path() / kEmojiIndexFile).string();
  const std::optional<Picture> pictures = loadPicture(atlas);
  const FileText lines = readTextFile(index);
  // An empty problem means that both files were read, which the dereferences on the next line
  // depend on. When both fail, only the picture is reported.
  std::string problem = !pictures ? "it cannot be read" : lines.text ? "" : index + ": " + lines.error;
  if (problem.empty()) emojiPictures_ = EmojiPictures::read(*pictures, *lines.text, problem);
  if (!emojiPictures_) Log::debug("The emoji pictures " + atlas + " cannot be used (" + problem + "): icons are blank");
}

Picture SdlTextRasterizer::emoji(const std::string& utf8) {
  if (emojiFont_) return blended(emojiFont_, utf8);
  if (!emojiPictures_) return {};
  std::string missing;
  Picture picture = emojiPictures_->render(utf8, missing);
  // The insert succeeds only the first time, so an emoji drawn every frame is logged once.
  if (!missing.empty() && missingEmoji_.insert(missing).second) {
    Log::debug("No picture of the emoji " + missing + " among the emoji pictures: it is blank");
  }
  return picture;
}

SdlTextRasterizer::~SdlTextRasterizer() {
  if (!ready_) return;
  // The cache also holds null for fonts that failed to open. Every font has to be closed before
  // TTF_Quit() shuts the library down.
  for (auto& [key, font] : textFonts_) {
    if (font) TTF_CloseFont(font);
  }
  for (TTF_Font* probe : probes_) TTF_CloseFont(probe);
  if (emojiFont_) TTF_CloseFont(emojiFont_);
  TTF_Quit();
}

const std::string& SdlTextRasterizer::textFontPath() const {
  static const std::string none;
  return textPaths_.empty() ? none : textPaths_.front();
}

const std::string& SdlTextRasterizer::fontPathFor(const std::string& utf8) const {
  // fontFor() returns 0 even when there are no fonts, so the list is checked before it is indexed.
  return textPaths_.empty() ? textFontPath() : textPaths_[fontFor(utf8)];
}

// One font draws the whole text. The first that has every letter wins, otherwise the one with the
// most, the earlier on a tie: of 5 letters, counts of 3, 4 and 4 choose the second font. Empty
// text, or text no font knows, gets the first.
size_t SdlTextRasterizer::fontFor(const std::string& utf8) const {
  const std::vector<char32_t> letters = engine::utf8::codePoints(utf8);
  size_t best = 0;
  size_t bestCount = 0;
  for (size_t font = 0; font < probes_.size(); ++font) {
    const auto count = static_cast<size_t>(std::count_if(letters.begin(), letters.end(), [&](char32_t letter) {
      return TTF_GlyphIsProvided32(probes_[font], static_cast<Uint32>(letter)) != 0;
    }));
    if (count == letters.size()) return font;
    if (count > bestCount) {
      best = font;
      bestCount = count;
    }
  }
  return best;
}

TTF_Font* SdlTextRasterizer::textFont(size_t font, int size, int outline) {
  if (font >= textPaths_.size()) return nullptr;
  // The outline is part of the key because it is a setting of the opened font: sharing one font
  // between rim and letters would grow both.
  auto found = textFonts_.find({font, size, outline});
  if (found != textFonts_.end()) return found->second;
  TTF_Font* opened = TTF_OpenFont(textPaths_[font].c_str(), size);
  if (opened && outline > 0) TTF_SetFontOutline(opened, outline);
  // A failed open is stored as null too, so the file is not tried again at each draw.
  textFonts_[{font, size, outline}] = opened;
  return opened;
}

// The rim is the letters drawn grown by the outline; the letters go over it, `rim` pixels in from its
// corner, where SDL_ttf places a grown glyph's own outline.
Picture SdlTextRasterizer::outlined(const std::string& utf8, int size) {
  const int rim = outlinePixels(size);
  const size_t font = fontFor(utf8);
  TTF_Font* rimFont = textFont(font, size, rim);
  TTF_Font* letterFont = textFont(font, size, 0);
  if (!rimFont || !letterFont) return {};
  Picture picture = blended(rimFont, utf8);
  const Picture letters = blended(letterFont, utf8);
  // Only the colour bytes change; the alpha keeps the smooth edge of the grown letters.
  for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
    std::copy(kOutlineRgb, kOutlineRgb + 3, &picture.rgba[i]);
  }
  // Both limits stop at the rim picture's edge, should the shifted letters reach past it.
  for (int y = 0; y < letters.height && y + rim < picture.height; ++y) {
    for (int x = 0; x < letters.width && x + rim < picture.width; ++x) {
      const std::uint8_t* top = &letters.rgba[(static_cast<size_t>(y) * letters.width + x) * 4];
      std::uint8_t* out = &picture.rgba[(static_cast<size_t>(y + rim) * picture.width + x + rim) * 4];
      // White letters over the rim, straight alpha: a = a_top + a_rim (1 - a_top).
      const float aTop = top[3] / 255.0f;
      const float aRim = out[3] / 255.0f;
      const float a = aTop + aRim * (1.0f - aTop);
      // Where both are clear there is no colour to mix, and the division below would be by zero.
      if (a <= 0.0f) continue;
      for (int c = 0; c < 3; ++c) {
        // For a letter alpha of 51 (0.2) over a solid rim, a is 1 and a rim channel of 100 becomes
        // 51 + 80 = 131.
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
  // Without a started library or any text no font is looked up, and blank_ answers instead.
  TTF_Font* font = ready_ && !utf8.empty() ? textFont(fontFor(utf8), pixels, 0) : nullptr;
  if (!font) return blank_.renderWrapped(utf8, pixels, width);
  TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                                         static_cast<Uint32>(std::max(width, 1)));
  Picture picture = toPicture(rendered);
  if (rendered) SDL_FreeSurface(rendered);
  return picture.width > 0 ? picture : blank_.renderWrapped(utf8, pixels, width);
}

int SdlTextRasterizer::width(const std::string& utf8, int size, FontFace face) {
  const int pixels = std::clamp(size, kSmallestText, kLargestText);
  // Emoji are measured by drawing them, since their width comes from the finished picture. The
  // unclamped size may be passed on because render() clamps it itself.
  if (!ready_ || utf8.empty() || face == FontFace::Emoji) return render(utf8, size, face).width;
  // Outlined words are as wide as their rim, which the grown letters draw.
  TTF_Font* font = textFont(fontFor(utf8), pixels, face == FontFace::Outlined ? outlinePixels(pixels) : 0);
  int width = 0;
  int height = 0;
  // Text is measured without being drawn, with the same font and clamped size that render() would
  // use, so the two agree.
  if (!font || TTF_SizeUTF8(font, utf8.c_str(), &width, &height) != 0) return blank_.width(utf8, pixels, face);
  return width;
}

Picture SdlTextRasterizer::render(const std::string& utf8, int size, FontFace face) {
  const int pixels = std::clamp(size, kSmallestText, kLargestText);
  if (!ready_ || utf8.empty()) return blank_.render(utf8, pixels, face);
  Picture picture;
  if (face == FontFace::Emoji) {
    picture = emoji(utf8);
  } else if (face == FontFace::Outlined) {
    picture = outlined(utf8, pixels);
  } else if (TTF_Font* font = textFont(fontFor(utf8), pixels, 0)) {
    picture = blended(font, utf8);
  }
  // A missing font, a failed draw and an emoji without a picture all arrive here with width 0, and
  // blank_ supplies the picture instead.
  return picture.width > 0 ? picture : blank_.render(utf8, pixels, face);
}

}  // namespace engine::sdl
