// Making, reusing and dropping the interface's textures.
#include "engine/ui/ui_textures.h"

#include <limits>
#include <string_view>

#include "engine/ui/pictures.h"
#include "engine/utf8.h"

namespace engine {
namespace {

constexpr std::string_view kEllipsis = "\xe2\x80\xa6";  // U+2026, which every font of the game has

}  // namespace

// Halving the count of characters kept: the count that fits only grows with the room, so halving finds the
// longest, and only the chosen line is ever rasterized.
std::string cutToWidth(TextRasterizer& rasterizer, const std::string& words, int size, FontFace face, int width) {
  if (width <= 0 || face == FontFace::Emoji || rasterizer.width(words, size, face) <= width) return words;
  const auto cut = [&](std::size_t characters) {
    std::string line(utf8::firstCharacters(words, characters));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line + std::string(kEllipsis);
  };
  std::size_t fits = 0;  // always fits (or is the least there is to draw)
  std::size_t fitsNot = utf8::characterCount(words);
  while (fitsNot - fits > 1) {
    const std::size_t middle = fits + (fitsNot - fits) / 2;
    if (rasterizer.width(cut(middle), size, face) <= width) {
      fits = middle;
    } else {
      fitsNot = middle;
    }
  }
  return cut(fits);
}

UiTextures::~UiTextures() {
  for (auto& [name, entry] : pictures_) release(entry.texture);
  for (auto& [key, entry] : texts_) release(entry.texture);
}

void UiTextures::release(UiTexture& texture) {
  // Id 0 means no texture was made, so there is nothing to destroy. Resetting to {} below makes a
  // second release of the same entry do nothing.
  if (painter_ && texture.id != 0) painter_->destroyTexture(texture.id);
  texture = {};
}

UiTexture UiTextures::picture(const std::string& name) {
  if (!painter_) return {};
  const std::uint64_t generation = Pictures::generation(name);
  // Leaving before pictures_[name] keeps unknown names from adding empty entries to the map.
  if (generation == 0) return {};
  PictureEntry& entry = pictures_[name];
  // A fresh entry has generation 0, which differs from the nonzero one here, so first use and
  // redefinition share this path.
  if (entry.generation != generation) {
    release(entry.texture);
    const Picture& picture = *Pictures::find(name);
    entry.texture = {painter_->createTexture(picture), picture.width, picture.height};
    entry.generation = generation;
    // The texture holds the pixels now; the table's copy would only double them.
    Pictures::release(name);
  }
  return entry.texture;
}

UiTexture UiTextures::text(InstanceId owner, int slot, const std::string& words, int pixelSize, FontFace face,
                           int width, bool wrap) {
  if (!painter_ || !rasterizer_ || words.empty()) return {};
  TextEntry& entry = texts_[{owner, slot}];
  const bool current = entry.words == words && entry.pixelSize == pixelSize && entry.face == face &&
                       entry.width == width && entry.wrap == wrap;
  if (!current) {
    release(entry.texture);
    const Picture picture =
        wrap && width > 0
            ? rasterizer_->renderWrapped(words, pixelSize, width)
            : rasterizer_->render(cutToWidth(*rasterizer_, words, pixelSize, face, width), pixelSize, face);
    if (picture.width > 0 && picture.height > 0) {
      entry.texture = {painter_->createTexture(picture), picture.width, picture.height};
    }
    entry.words = words;
    entry.pixelSize = pixelSize;
    entry.face = face;
    entry.width = width;
    entry.wrap = wrap;
  }
  return entry.texture;
}

void UiTextures::forget(InstanceId owner) {
  // Keys sort by owner, then slot, so the smallest int finds the owner's first text and the loop
  // ends at the next owner.
  for (auto it = texts_.lower_bound({owner, std::numeric_limits<int>::min()});
       it != texts_.end() && it->first.first == owner;) {
    release(it->second.texture);
    it = texts_.erase(it);
  }
}

}  // namespace engine
