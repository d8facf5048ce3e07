// The UI pass: one unit quad stretched to each rectangle; the fill is cut in the fragment shader so the
// picture is never squeezed, only uncovered.
#include "engine/gles/gles_ui_painter.h"

#include <algorithm>

#include "engine/gles/gl_program.h"
#include "engine/gles/gl_texture.h"

namespace engine::gles {
namespace {

const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform vec2 uMin;
uniform vec2 uMax;
uniform vec2 uScreen;
out vec2 vCorner;
void main() {
  vCorner = aCorner;
  vec2 pixel = mix(uMin, uMax, aCorner);
  gl_Position = vec4(pixel / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vCorner runs 0 to 1 from the quad's bottom-left; pictures keep their top row first, hence 1 - y.
// Fill methods: 1 horizontal (from the left), 2 vertical (from the bottom), 3 radial (clockwise from 12).
const char* const kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vCorner;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uFillMethod;
uniform float uFillAmount;
out vec4 fragColor;
const float TAU = 6.28318530718;
void main() {
  if (uFillMethod == 1 && vCorner.x >= uFillAmount) discard;
  if (uFillMethod == 2 && vCorner.y >= uFillAmount) discard;
  if (uFillMethod == 3) {
    vec2 d = vCorner - 0.5;
    float angle = atan(d.x, d.y);
    if (angle < 0.0) angle += TAU;
    if (angle >= uFillAmount * TAU) discard;
  }
  fragColor = uColor * texture(uTexture, vec2(vCorner.x, 1.0 - vCorner.y));
}
)";

int fillCode(FillMethod method) {
  switch (method) {
    case FillMethod::None:
      return 0;
    case FillMethod::Horizontal:
      return 1;
    case FillMethod::Vertical:
      return 2;
    case FillMethod::Radial360:
      return 3;
  }
  return 0;
}

}  // namespace

GlesUiPainter::GlesUiPainter() : program_(std::make_unique<GlProgram>(kVertexShader, kFragmentShader, "UI")) {
  const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &corners_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  white_ = uploadTexture(Picture{1, 1, {255, 255, 255, 255}}, false);
}

GlesUiPainter::~GlesUiPainter() {
  for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture);
  glDeleteTextures(1, &white_);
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
  if (quads.empty() || !program_->valid()) return;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_->use();
  glUniform2f(program_->uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
  glUniform1i(program_->uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  for (const UiQuad& quad : quads) {
    const float amount = std::clamp(quad.fillAmount, 0.0f, 1.0f);
    if (quad.fill != FillMethod::None && amount <= 0.0f) continue;
    auto texture = textures_.find(quad.texture);
    glBindTexture(GL_TEXTURE_2D, texture != textures_.end() ? texture->second : white_);
    glUniform2f(program_->uniform("uMin"), quad.min.x, quad.min.y);
    glUniform2f(program_->uniform("uMax"), quad.max.x, quad.max.y);
    glUniform4f(program_->uniform("uColor"), quad.color.r, quad.color.g, quad.color.b, quad.color.a);
    glUniform1i(program_->uniform("uFillMethod"), fillCode(quad.fill));
    glUniform1f(program_->uniform("uFillAmount"), amount);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace engine::gles
