// The UI pass of the window: textured or flat quads in window pixels, colour-multiplied, cut by their
// fill amount (left to right, bottom to top, or clockwise from 12 o'clock), blended over the 3D scene in
// the order they were drawn. Quads drawn during a frame wait until flush(), after the 3D pass.
#pragma once

#include <GLES3/gl3.h>

#include <array>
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
  // The waiting quads are what lies behind the scene: painted over `background` into a picture that is
  // kept, and painted again only when the quads, the background or the size change; the picture is laid
  // over the current framebuffer's viewport (the scene's, smaller at a render scale) at the far plane, so it
  // fills only the pixels the scene left empty.
  void flushBackdrop(int width, int height, const Color& background);

 private:
  // A built program (flat or textured, with or without a radial cut) and its uniforms.
  struct Variant {
    std::unique_ptr<GlProgram> program;
    GLint min = -1, size = -1, shown = -1, screen = -1, color = -1, fillAmount = -1, depth = -1;
  };
  // Built the first time it is needed.
  Variant& variant(bool textured, bool radial);
  void draw(const std::vector<UiQuad>& quads, int width, int height);
  void paintBackdrop(std::vector<UiQuad> quads, int width, int height, const Color& background);

  std::array<Variant, 4> variants_;
  GLuint vertexArray_ = 0;
  GLuint corners_ = 0;
  std::unordered_map<TextureId, GLuint> textures_;
  TextureId nextId_ = 1;
  std::vector<UiQuad> waiting_;
  // The backdrop's picture and what it was painted from.
  GLuint backdropTexture_ = 0;
  GLuint backdropFramebuffer_ = 0;
  int backdropWidth_ = 0;
  int backdropHeight_ = 0;
  Color backdropBackground_;
  std::vector<UiQuad> backdropQuads_;
};

}  // namespace engine::gles
