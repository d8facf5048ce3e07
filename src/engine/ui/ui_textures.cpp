// Making, reusing and dropping the interface's textures.
#include "engine/ui/ui_textures.h"

#include <limits>

#include "engine/ui/pictures.h"

namespace engine {

UiTextures::~UiTextures() {
  for (auto& [name, entry] : pictures_) release(entry.texture);
  for (auto& [key, entry] : texts_) release(entry.texture);
}

void UiTextures::release(UiTexture& texture) {
  if (painter_ && texture.id != 0) painter_->destroyTexture(texture.id);
  texture = {};
}

UiTexture UiTextures::picture(const std::string& name) {
  if (!painter_) return {};
  const std::uint64_t generation = Pictures::generation(name);
  if (generation == 0) return {};
  PictureEntry& entry = pictures_[name];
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
                           int wrapWidth) {
  if (!painter_ || !rasterizer_ || words.empty()) return {};
  TextEntry& entry = texts_[{owner, slot}];
  const bool current =
      entry.words == words && entry.pixelSize == pixelSize && entry.face == face && entry.wrapWidth == wrapWidth;
  if (!current) {
    release(entry.texture);
    const Picture picture = wrapWidth > 0 ? rasterizer_->renderWrapped(words, pixelSize, wrapWidth)
                                          : rasterizer_->render(words, pixelSize, face);
    if (picture.width > 0 && picture.height > 0) {
      entry.texture = {painter_->createTexture(picture), picture.width, picture.height};
    }
    entry.words = words;
    entry.pixelSize = pixelSize;
    entry.face = face;
    entry.wrapWidth = wrapWidth;
  }
  return entry.texture;
}

void UiTextures::forget(InstanceId owner) {
  for (auto it = texts_.lower_bound({owner, std::numeric_limits<int>::min()});
       it != texts_.end() && it->first.first == owner;) {
    release(it->second.texture);
    it = texts_.erase(it);
  }
}

}  // namespace engine
