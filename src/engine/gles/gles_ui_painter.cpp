// The UI pass: one unit quad stretched to each rectangle; a fill uncovers the picture, never squeezes it.
// Each quad is drawn by a program with only the work it needs: no picture sampled for a flat colour, no
// angle worked out unless a radial fill is part way.
#include "engine/gles/gles_ui_painter.h"

#include <algorithm>
#include <string>

#include "engine/gles/gl_program.h"
#include "engine/gles/gl_texture.h"

namespace engine::gles {
namespace {

const char* const kVertexShader = R"(
layout(location = 0) in vec2 aCorner;
uniform vec2 uMin;
uniform vec2 uSize;
uniform vec2 uShown;
uniform vec2 uScreen;
uniform float uDepth;
out vec2 vCorner;
void main() {
  vCorner = aCorner * uShown;
  vec2 pixel = uMin + uSize * vCorner;
  gl_Position = vec4(pixel / uScreen * 2.0 - 1.0, uDepth, 1.0);
}
)";

// vCorner runs 0 to 1 from the quad's bottom-left; pictures keep their top row first, hence 1 - y.
// A radial fill uncovers the quad clockwise from 12 o'clock.
const char* const kFragmentShader = R"(
precision highp float;
in vec2 vCorner;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform float uFillAmount;
out vec4 fragColor;
const float TAU = 6.28318530718;
void main() {
#if RADIAL
  vec2 d = vCorner - 0.5;
  float angle = atan(d.x, d.y);
  if (angle < 0.0) angle += TAU;
  if (angle >= uFillAmount * TAU) discard;
#endif
#if TEXTURED
  fragColor = uColor * texture(uTexture, vec2(vCorner.x, 1.0 - vCorner.y));
#else
  fragColor = uColor;
#endif
}
)";

std::string withFlags(const char* body, bool textured, bool radial) {
  return std::string("#version 300 es\n#define TEXTURED ") + (textured ? "1" : "0") + "\n#define RADIAL " +
         (radial ? "1" : "0") + "\n" + body;
}

// The share of the quad a fill leaves showing, across and up, from its bottom-left corner: straight fills
// shorten the quad itself, so no pixel beyond the fill is ever shaded.
Vector2 shownShare(const UiQuad& quad, float amount) {
  if (quad.fill == FillMethod::Horizontal) return {amount, 1.0f};
  if (quad.fill == FillMethod::Vertical) return {1.0f, amount};
  return {1.0f, 1.0f};
}

bool same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool same(const UiQuad& a, const UiQuad& b) {
  return a.min == b.min && a.max == b.max && same(a.color, b.color) && a.texture == b.texture && a.fill == b.fill &&
         a.fillAmount == b.fillAmount;
}

bool same(const std::vector<UiQuad>& a, const std::vector<UiQuad>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const UiQuad& x, const UiQuad& y) { return same(x, y); });
}

}  // namespace

GlesUiPainter::Variant& GlesUiPainter::variant(bool textured, bool radial) {
  Variant& chosen = variants_[(textured ? 1 : 0) + (radial ? 2 : 0)];
  if (chosen.program) return chosen;
  chosen.program = std::make_unique<GlProgram>(withFlags(kVertexShader, textured, radial).c_str(),
                                               withFlags(kFragmentShader, textured, radial).c_str(), "UI");
  GlProgram& program = *chosen.program;
  chosen.min = program.uniform("uMin");
  chosen.size = program.uniform("uSize");
  chosen.shown = program.uniform("uShown");
  chosen.screen = program.uniform("uScreen");
  chosen.color = program.uniform("uColor");
  chosen.fillAmount = program.uniform("uFillAmount");
  chosen.depth = program.uniform("uDepth");
  if (program.valid()) {
    program.use();
    glUniform1i(program.uniform("uTexture"), 0);
  }
  return chosen;
}

GlesUiPainter::GlesUiPainter() {
  const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &corners_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
}

GlesUiPainter::~GlesUiPainter() {
  glDeleteFramebuffers(1, &backdropFramebuffer_);
  glDeleteTextures(1, &backdropTexture_);
  for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture);
  glDeleteBuffers(1, &corners_);
  glDeleteVertexArrays(1, &vertexArray_);
}

TextureId GlesUiPainter::createTexture(const Picture& picture) {
  const TextureId id = nextId_++;
  textures_[id] = uploadTexture(picture, false);
  return id;
}

void GlesUiPainter::destroyTexture(TextureId texture) {
  auto found = textures_.find(texture);
  if (found == textures_.end()) return;
  glDeleteTextures(1, &found->second);
  textures_.erase(found);
}

void GlesUiPainter::drawQuad(const UiQuad& quad) { waiting_.push_back(quad); }

void GlesUiPainter::flush(int width, int height) {
  std::vector<UiQuad> quads;
  quads.swap(waiting_);
  draw(quads, width, height);
}

void GlesUiPainter::flushBackdrop(int width, int height, const Color& background) {
  std::vector<UiQuad> quads;
  quads.swap(waiting_);
  const bool unchanged = backdropTexture_ != 0 && width == backdropWidth_ && height == backdropHeight_ &&
                         same(background, backdropBackground_) && same(quads, backdropQuads_);
  // The scene's viewport: the whole window, or the scene's own smaller framebuffer (a render scale).
  GLint scene[4] = {0, 0, width, height};
  glGetIntegerv(GL_VIEWPORT, scene);
  if (!unchanged) paintBackdrop(std::move(quads), width, height, background);

  // Laid at the far plane without blending: it shows only where the scene has drawn nothing.
  Variant& copy = variant(true, false);
  if (!copy.program->valid()) return;
  glViewport(scene[0], scene[1], scene[2], scene[3]);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  copy.program->use();
  glUniform2f(copy.screen, static_cast<float>(width), static_cast<float>(height));
  // Painted pictures keep their bottom row first, unlike loaded ones: the quad runs top down to match.
  glUniform2f(copy.min, 0.0f, static_cast<float>(height));
  glUniform2f(copy.size, static_cast<float>(width), -static_cast<float>(height));
  glUniform2f(copy.shown, 1.0f, 1.0f);
  glUniform4f(copy.color, 1.0f, 1.0f, 1.0f, 1.0f);
  glUniform1f(copy.depth, 1.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, backdropTexture_);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glUniform1f(copy.depth, 0.0f);
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

void GlesUiPainter::paintBackdrop(std::vector<UiQuad> quads, int width, int height, const Color& background) {
  GLint window = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
  if (backdropTexture_ == 0 || width != backdropWidth_ || height != backdropHeight_) {
    glDeleteFramebuffers(1, &backdropFramebuffer_);
    glDeleteTextures(1, &backdropTexture_);
    glGenTextures(1, &backdropTexture_);
    glBindTexture(GL_TEXTURE_2D, backdropTexture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    // Texel for pixel: the picture goes back exactly as it was painted.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &backdropFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, backdropFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backdropTexture_, 0);
    backdropWidth_ = width;
    backdropHeight_ = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, backdropFramebuffer_);
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  draw(quads, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
  backdropQuads_ = std::move(quads);
  backdropBackground_ = background;
}

void GlesUiPainter::draw(const std::vector<UiQuad>& quads, int width, int height) {
  if (quads.empty()) return;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  const Variant* current = nullptr;
  unsigned screenSet = 0;  // one bit per variant that has this flush's screen size
  for (const UiQuad& quad : quads) {
    const float amount = std::clamp(quad.fillAmount, 0.0f, 1.0f);
    if (quad.fill != FillMethod::None && amount <= 0.0f) continue;
    // A quad with no opacity leaves every pixel as it was.
    if (quad.color.a <= 0.0f) continue;
    auto texture = textures_.find(quad.texture);
    const bool textured = texture != textures_.end();
    const bool radial = quad.fill == FillMethod::Radial360 && amount < 1.0f;
    Variant& chosen = variant(textured, radial);
    if (!chosen.program->valid()) continue;
    if (&chosen != current) {
      chosen.program->use();
      current = &chosen;
      const unsigned bit = 1u << ((textured ? 1 : 0) + (radial ? 2 : 0));
      if ((screenSet & bit) == 0) {
        screenSet |= bit;
        glUniform2f(chosen.screen, static_cast<float>(width), static_cast<float>(height));
      }
    }
    if (textured) glBindTexture(GL_TEXTURE_2D, texture->second);
    const Vector2 shown = shownShare(quad, amount);
    glUniform2f(chosen.min, quad.min.x, quad.min.y);
    glUniform2f(chosen.size, quad.max.x - quad.min.x, quad.max.y - quad.min.y);
    glUniform2f(chosen.shown, shown.x, shown.y);
    glUniform4f(chosen.color, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
    glUniform1f(chosen.fillAmount, amount);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace engine::gles
