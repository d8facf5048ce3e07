// The 3D pass: one program for shapes and particles, meshes made once per recipe, material pictures
// uploaded once each.
#include "engine/gles/gles_renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/gles/gl_program.h"
#include "engine/gles/gl_texture.h"
#include "engine/render/screen.h"

namespace engine::gles {
namespace {

const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uTiling;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uTiling;
  gl_Position = uViewProjection * world;
}
)";

// Lambert per pixel: the light's colour on faces turned to it, the ambient light everywhere; then linear
// fog by the distance from the eye. Particles are unlit (uLit false) but fogged like everything else.
const char* const kFragmentShader = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform bool uTextured;
uniform sampler2D uTexture;
uniform bool uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  vec4 albedo = uColor;
  if (uTextured) albedo *= texture(uTexture, vUv);
  vec3 color = albedo.rgb;
  if (uLit) {
    float lambert = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    color *= uAmbient + uLightColor * lambert;
  }
  if (uFog) {
    float distanceToEye = distance(vWorld, uEye);
    float clear = clamp((uFogRange.y - distanceToEye) / max(uFogRange.y - uFogRange.x, 0.0001), 0.0, 1.0);
    color = mix(uFogColor, color, clear);
  }
  fragColor = vec4(color, albedo.a);
}
)";

int meshKey(const MeshRecipe& recipe) { return static_cast<int>(recipe.primitive) * 100000 + recipe.proportion; }

Vector3 rgb(const Color& color) { return {color.r, color.g, color.b}; }

}  // namespace

GlesRenderer::GlesRenderer(World& world)
    : world_(world), program_(std::make_unique<GlProgram>(kVertexShader, kFragmentShader, "scene")) {}

GlesRenderer::~GlesRenderer() {
  for (auto& [key, gpu] : meshes_) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(2, gpu.buffers);
  }
  for (auto& [key, cached] : textures_) glDeleteTextures(1, &cached.texture);
}

void GlesRenderer::render() { draw(collectFrame(world_)); }

const GlesRenderer::GpuMesh& GlesRenderer::mesh(const MeshRecipe& recipe) {
  const int key = meshKey(recipe);
  auto found = meshes_.find(key);
  if (found != meshes_.end()) return found->second;

  const MeshData data = buildMesh(recipe);
  GpuMesh gpu;
  gpu.indexCount = static_cast<GLsizei>(data.indices.size());
  glGenVertexArrays(1, &gpu.vertexArray);
  glGenBuffers(2, gpu.buffers);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glBindVertexArray(0);
  return meshes_.emplace(key, gpu).first->second;
}

GLuint GlesRenderer::texture(const std::shared_ptr<const Picture>& picture) {
  auto found = textures_.find(picture.get());
  if (found != textures_.end()) {
    // The same address may now hold a different picture: only a live, identical owner counts.
    if (found->second.picture.lock() == picture) return found->second.texture;
    glDeleteTextures(1, &found->second.texture);
    textures_.erase(found);
  }
  const GLuint uploaded = uploadTexture(*picture, true);
  textures_[picture.get()] = {picture, uploaded};
  return uploaded;
}

void GlesRenderer::draw(const FrameView& frame) {
  glViewport(0, 0, Screen::width(), Screen::height());
  glClearColor(frame.background.r, frame.background.g, frame.background.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (drawBehindScene) drawBehindScene();
  if (!frame.hasCamera || !program_->valid()) return;

  program_->use();
  const Matrix4 viewProjection = frame.projection * frame.view;
  glUniformMatrix4fv(program_->uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(program_->uniform("uLightDirection"), 1, glm::value_ptr(frame.lightDirection));
  const Vector3 light = rgb(frame.lightColor);
  const Vector3 ambient = rgb(frame.ambient);
  const Vector3 fogColor = rgb(frame.fogColor);
  glUniform3fv(program_->uniform("uLightColor"), 1, glm::value_ptr(light));
  glUniform3fv(program_->uniform("uAmbient"), 1, glm::value_ptr(ambient));
  glUniform3fv(program_->uniform("uEye"), 1, glm::value_ptr(frame.eye));
  glUniform1i(program_->uniform("uFog"), frame.fog ? 1 : 0);
  glUniform3fv(program_->uniform("uFogColor"), 1, glm::value_ptr(fogColor));
  glUniform2f(program_->uniform("uFogRange"), frame.fogStart, frame.fogEnd);
  glUniform1i(program_->uniform("uTexture"), 0);
  glUniform1i(program_->uniform("uLit"), 1);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  // Opaque shapes first; see-through ones after them, blended, without hiding what lies behind.
  for (const ShapeDraw& shape : frame.shapes) {
    if (shape.color.a >= 1.0f) drawShape(shape);
  }
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const ShapeDraw& shape : frame.shapes) {
    if (shape.color.a < 1.0f) drawShape(shape);
  }
  drawParticles(frame);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void GlesRenderer::drawShape(const ShapeDraw& shape) {
  const glm::mat3 linear(shape.model);
  // The view mirrors z, so triangles that wind counter-clockwise in the scene wind clockwise on screen;
  // a mirrored object (negative scale) mirrors them back.
  glFrontFace(glm::determinant(linear) >= 0.0f ? GL_CW : GL_CCW);
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  glUniformMatrix4fv(program_->uniform("uModel"), 1, GL_FALSE, glm::value_ptr(shape.model));
  glUniformMatrix3fv(program_->uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4f(program_->uniform("uColor"), shape.color.r, shape.color.g, shape.color.b, shape.color.a);
  glUniform1i(program_->uniform("uTextured"), shape.texture ? 1 : 0);
  glUniform2f(program_->uniform("uTiling"), shape.tiling.x, shape.tiling.y);
  if (shape.texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture(shape.texture));
  }
  const GpuMesh& gpu = mesh(shape.mesh);
  glBindVertexArray(gpu.vertexArray);
  glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlesRenderer::drawParticles(const FrameView& frame) {
  if (frame.particles.empty()) return;
  // Quads turn to face the eye: the camera's right and up span them, its backward is their normal.
  const Matrix4 cameraToWorld = glm::inverse(frame.view);
  const Vector3 right(cameraToWorld[0]);
  const Vector3 up(cameraToWorld[1]);
  const Vector3 towardEye(cameraToWorld[2]);
  glDisable(GL_CULL_FACE);
  glUniform1i(program_->uniform("uTextured"), 0);
  for (const ParticleDraw& particle : frame.particles) {
    ShapeDraw draw;
    if (particle.shape == ParticleShape::Quad) {
      glUniform1i(program_->uniform("uLit"), 0);
      draw.mesh = {Primitive::Plane, 0};
      draw.model = Matrix4(glm::vec4(right * particle.size, 0.0f), glm::vec4(towardEye * particle.size, 0.0f),
                           glm::vec4(up * particle.size, 0.0f), glm::vec4(particle.position, 1.0f));
    } else {
      glUniform1i(program_->uniform("uLit"), 1);
      draw.mesh = {Primitive::Sphere, 0};
      draw.model = glm::scale(glm::translate(Matrix4(1.0f), particle.position), Vector3(particle.size));
    }
    draw.color = particle.color;
    drawShape(draw);
  }
  glUniform1i(program_->uniform("uLit"), 1);
}

}  // namespace engine::gles
