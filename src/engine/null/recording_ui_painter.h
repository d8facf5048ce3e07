// The headless UI painter: keeps every quad drawn and every texture made, so UI tests can read what a
// player would have seen, in drawing order.
#pragma once

#include <map>
#include <vector>

#include "engine/ui/ui_painter.h"

namespace engine {

class RecordingUiPainter : public UiPainter {
 public:
  TextureId createTexture(const Picture& picture) override;
  void destroyTexture(TextureId texture) override;
  void drawQuad(const UiQuad& quad) override;

  // Quads in call order since the last clear.
  const std::vector<UiQuad>& quads() const { return quads_; }
  void clearQuads() { quads_.clear(); }
  // A live texture's picture; nullptr for 0, an unknown id or a destroyed texture.
  const Picture* texture(TextureId id) const;
  int liveTextureCount() const { return static_cast<int>(textures_.size()); }

 private:
  std::vector<UiQuad> quads_;
  std::map<TextureId, Picture> textures_;
  TextureId nextId_ = 1;
};

}  // namespace engine
