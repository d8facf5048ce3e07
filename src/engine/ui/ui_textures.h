// The textures the interface draws with: one per picture of the picture table, remade when the picture is
// redefined, and one per piece of text, rasterized again only when its words, size or face change.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/handle.h"
#include "engine/ui/ui_painter.h"

namespace engine {

struct UiTexture {
  TextureId id = 0;  // 0: nothing to draw
  int width = 0;     // pixels
  int height = 0;
};

// Words on one line at most `width` pixels wide (0: any width) as the interface draws them: whole when they
// fit, else as many whole characters as fit before an ellipsis, white space before it dropped. Emoji are
// never cut.
std::string cutToWidth(TextRasterizer& rasterizer, const std::string& words, int size, FontFace face, int width);

class UiTextures {
 public:
  // Either may be nullptr: then no texture is made.
  UiTextures(UiPainter* painter, TextRasterizer* rasterizer) : painter_(painter), rasterizer_(rasterizer) {}
  TextRasterizer* rasterizer() const { return rasterizer_; }
  ~UiTextures();
  UiTextures(const UiTextures&) = delete;
  UiTextures& operator=(const UiTextures&) = delete;

  // The named picture's texture; {} for a name the table does not know.
  UiTexture picture(const std::string& name);
  // The texture of one piece of text drawn by `owner` (a component; `slot` tells its texts apart), at most
  // `width` pixels wide (0: any width): broken at spaces into lines when `wrap`, else one line cut after the
  // last character that fits with an ellipsis. Emoji are never cut.
  UiTexture text(InstanceId owner, int slot, const std::string& words, int pixelSize, FontFace face, int width = 0,
                 bool wrap = false);
  // Drops the textures of a component that is going away.
  void forget(InstanceId owner);

 private:
  struct PictureEntry {
    UiTexture texture;
    std::uint64_t generation = 0;
  };
  struct TextEntry {
    UiTexture texture;
    std::string words;
    int pixelSize = 0;
    FontFace face = FontFace::Text;
    int width = 0;
    bool wrap = false;
  };

  void release(UiTexture& texture);

  UiPainter* painter_;
  TextRasterizer* rasterizer_;
  std::map<std::string, PictureEntry, std::less<>> pictures_;
  std::map<std::pair<InstanceId, int>, TextEntry> texts_;
};

}  // namespace engine
