// The recording painter: textures are kept by id, never reused, so a stale id reads as absent.
#include "engine/null/recording_ui_painter.h"

namespace engine {

TextureId RecordingUiPainter::createTexture(const Picture& picture) {
  const TextureId id = nextId_++;
  textures_[id] = picture;
  return id;
}

void RecordingUiPainter::destroyTexture(TextureId texture) { textures_.erase(texture); }

void RecordingUiPainter::drawQuad(const UiQuad& quad) { quads_.push_back(quad); }

const Picture* RecordingUiPainter::texture(TextureId id) const {
  auto found = textures_.find(id);
  return found == textures_.end() ? nullptr : &found->second;
}

}  // namespace engine
