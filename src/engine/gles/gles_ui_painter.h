// The UI pass of the window: textured or flat quads in window pixels, colour-multiplied, cut by their
// fill amount (left to right, bottom to top, or clockwise from 12 o'clock), blended over the 3D scene in
// the order they were drawn. Quads drawn during a frame wait until flush(), after the 3D pass.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/ui_painter.h"

namespace engine::gles {

class GlProgram;

class GlesUiPainter : public UiPainter {
 public:
  // Needs a current OpenGL ES 3 context.
  GlesUiPainter();
  ~GlesUiPainter() override;

  TextureId createTexture(const Picture& picture) override;
  void destroyTexture(TextureId texture) override;
  void drawQuad(const UiQuad& quad) override;

  // Draws the waiting quads over the current framebuffer of this size in pixels, then forgets them.
  void flush(int width, int height);

 private:
  std::unique_ptr<GlProgram> program_;
  GLuint vertexArray_ = 0;
  GLuint corners_ = 0;
  GLuint white_ = 0;  // the picture of flat quads
  std::unordered_map<TextureId, GLuint> textures_;
  TextureId nextId_ = 1;
  std::vector<UiQuad> waiting_;
};

}  // namespace engine::gles
