// The 3D pass: meshes made once per recipe, material pictures uploaded once each, and shapes drawn in
// batches: every shape of one mesh, picture, lighting and handedness goes in one instanced draw, its
// pose and colour read per instance from one buffer filled once a frame.
#include "engine/gles/gles_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/gles/gl_texture.h"
#include "engine/log.h"
#include "engine/render/screen.h"

namespace engine::gles {
namespace {

int meshKey(const MeshRecipe& recipe) { return static_cast<int>(recipe.primitive) * 100000 + recipe.proportion; }

Vector3 rgb(const Color& color) { return {color.r, color.g, color.b}; }

// Where the instance attributes start: after the mesh's position, normal and texture coordinate.
constexpr GLuint kModelLocation = 3;   // four columns
constexpr GLuint kColorLocation = 7;
constexpr GLuint kNormalLocation = 8;  // three columns

// The view mirrors z, so triangles that wind counter-clockwise in the scene wind clockwise on screen; a
// mirrored object (negative scale) mirrors them back.
bool mirrored(const ShapeDraw& shape) { return glm::determinant(glm::mat3(shape.model)) < 0.0f; }

bool sameBatch(const ShapeDraw& a, bool aLit, const ShapeDraw& b, bool bLit) {
  return aLit == bLit && a.mesh == b.mesh && a.texture == b.texture && (!a.texture || a.tiling == b.tiling) &&
         mirrored(a) == mirrored(b);
}

}  // namespace

GlesRenderer::GlesRenderer(World& world) : world_(world) {}

GlesRenderer::~GlesRenderer() {
  dropScaledTarget();
  glDeleteBuffers(1, &instanceBuffer_);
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
  // Each batch points these at its own instances before it draws.
  for (GLuint location = kModelLocation; location < kNormalLocation + 3; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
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

bool GlesRenderer::bindScaledTarget(int width, int height) {
  if (scaledFramebuffer_ == 0 || width != scaledWidth_ || height != scaledHeight_) {
    dropScaledTarget();
    glGenTextures(1, &scaledColor_);
    glBindTexture(GL_TEXTURE_2D, scaledColor_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &scaledDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, scaledDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &scaledFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, scaledFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scaledColor_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scaledDepth_);
    scaledWidth_ = width;
    scaledHeight_ = height;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::debug("The scene cannot be drawn below full size here: it is drawn at full size");
      dropScaledTarget();
      return false;
    }
    return true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, scaledFramebuffer_);
  return true;
}

void GlesRenderer::dropScaledTarget() {
  glDeleteFramebuffers(1, &scaledFramebuffer_);
  glDeleteRenderbuffers(1, &scaledDepth_);
  glDeleteTextures(1, &scaledColor_);
  scaledFramebuffer_ = scaledDepth_ = scaledColor_ = 0;
}

void GlesRenderer::draw(const FrameView& frame) {
  const int width = Screen::width();
  const int height = Screen::height();
  const float scale = std::clamp(renderScale, 0.5f, 1.0f);
  const int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  const int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  const bool scaled = (sceneWidth < width || sceneHeight < height) && bindScaledTarget(sceneWidth, sceneHeight);
  if (!scaled) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, scaled ? sceneWidth : width, scaled ? sceneHeight : height);
  glClearColor(frame.background.r, frame.background.g, frame.background.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  frame_ = &frame;
  preparedThisFrame_ = 0;
  current_ = nullptr;
  if (frame.hasCamera) {
    gatherBatches(frame);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    for (size_t i = 0; i < opaqueBatches_; ++i) drawBatch(batches_[i]);
  }
  if (drawBehindScene) {
    drawBehindScene(frame.background);
    current_ = nullptr;
  }
  if (frame.hasCamera) {
    // See-through shapes after everything opaque, blended, without hiding what lies behind them.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (size_t i = opaqueBatches_; i < batches_.size(); ++i) {
      // Particle quads face the eye from either side.
      if (i == particleBatches_) glDisable(GL_CULL_FACE);
      drawBatch(batches_[i]);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  frame_ = nullptr;
  if (scaled) {
    // Stretched over the whole window with filtering; the interface is drawn over it at full size.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scaledFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, width, height);
  }
}

void GlesRenderer::gatherBatches(const FrameView& frame) {
  batches_.clear();
  members_.clear();
  // Opaque shapes nearest first, so the depth test spares the pixels they hide from being shaded again.
  // Stable, so shapes at one distance keep their creation order (and which of two coplanar faces shows).
  std::vector<std::pair<float, const ShapeDraw*>> opaque;
  for (const ShapeDraw& shape : frame.shapes) {
    if (shape.color.a < 1.0f) continue;
    const Vector3 offset = Vector3(shape.model[3]) - frame.eye;
    opaque.emplace_back(glm::dot(offset, offset), &shape);
  }
  std::stable_sort(opaque.begin(), opaque.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Across batches the order matters only where two faces coincide; a batch comes where its nearest
  // shape was.
  std::vector<std::vector<const ShapeDraw*>> grouped;
  for (const auto& [distance, shape] : opaque) {
    size_t b = 0;
    while (b < grouped.size() && !sameBatch(*grouped[b].front(), true, *shape, true)) ++b;
    if (b == grouped.size()) grouped.emplace_back();
    grouped[b].push_back(shape);
  }
  sectionStart_ = 0;
  for (const auto& group : grouped) {
    for (const ShapeDraw* shape : group) add(*shape, true);
  }
  // See-through shapes blend in creation order, then the particles: only neighbours that match share a
  // batch.
  opaqueBatches_ = sectionStart_ = batches_.size();
  for (const ShapeDraw& shape : frame.shapes) {
    if (shape.color.a < 1.0f) add(shape, true);
  }
  particleBatches_ = sectionStart_ = batches_.size();
  gatherParticles(frame);

  std::vector<float> instances;
  instances.reserve(members_.size() * kInstanceFloats);
  for (const Member& member : members_) {
    const ShapeDraw& shape = *member.shape;
    instances.insert(instances.end(), glm::value_ptr(shape.model), glm::value_ptr(shape.model) + 16);
    instances.insert(instances.end(), {shape.color.r, shape.color.g, shape.color.b, shape.color.a});
    const glm::mat3 normalMatrix = member.lit ? glm::transpose(glm::inverse(glm::mat3(shape.model))) : glm::mat3(1.0f);
    instances.insert(instances.end(), glm::value_ptr(normalMatrix), glm::value_ptr(normalMatrix) + 9);
  }
  if (instanceBuffer_ == 0) glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
               GL_STREAM_DRAW);
}

void GlesRenderer::add(const ShapeDraw& shape, bool lit) {
  const bool joins = batches_.size() > sectionStart_ && sameBatch(*batches_.back().first, batches_.back().lit, shape, lit);
  if (!joins) batches_.push_back({&shape, lit, members_.size(), 0});
  ++batches_.back().count;
  members_.push_back({&shape, lit});
}

void GlesRenderer::gatherParticles(const FrameView& frame) {
  // Quads turn to face the eye: the camera's right and up span them, its backward is their normal.
  const Matrix4 cameraToWorld = glm::inverse(frame.view);
  const Vector3 right(cameraToWorld[0]);
  const Vector3 up(cameraToWorld[1]);
  const Vector3 towardEye(cameraToWorld[2]);
  particleShapes_.clear();
  for (const ParticleDraw& particle : frame.particles) {
    ShapeDraw& draw = particleShapes_.emplace_back();
    if (particle.shape == ParticleShape::Quad) {
      draw.mesh = {Primitive::Plane, 0};
      draw.model = Matrix4(glm::vec4(right * particle.size, 0.0f), glm::vec4(towardEye * particle.size, 0.0f),
                           glm::vec4(up * particle.size, 0.0f), glm::vec4(particle.position, 1.0f));
    } else {
      draw.mesh = {Primitive::Sphere, 0};
      draw.model = glm::scale(glm::translate(Matrix4(1.0f), particle.position), Vector3(particle.size));
    }
    draw.color = particle.color;
  }
  // Quads are unlit flakes; balls are lit like any shape.
  for (const ShapeDraw& draw : particleShapes_) add(draw, draw.mesh.primitive != Primitive::Plane);
}

const SceneProgram* GlesRenderer::use(const SceneShaderKey& key) {
  SceneProgram& chosen = shaders_.get(key);
  if (!chosen.program->valid()) return nullptr;
  if (&chosen != current_) {
    chosen.program->use();
    current_ = &chosen;
  }
  // Each program keeps its own uniforms: the frame's go into it the first time it draws this frame.
  const unsigned bit = 1u << key.index();
  if ((preparedThisFrame_ & bit) == 0) {
    preparedThisFrame_ |= bit;
    GlProgram& program = *chosen.program;
    const FrameView& frame = *frame_;
    const Matrix4 viewProjection = frame.projection * frame.view;
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.uniform("uLightDirection"), 1, glm::value_ptr(frame.lightDirection));
    const Vector3 light = rgb(frame.lightColor);
    const Vector3 ambient = rgb(frame.ambient);
    const Vector3 fogColor = rgb(frame.fogColor);
    glUniform3fv(program.uniform("uLightColor"), 1, glm::value_ptr(light));
    glUniform3fv(program.uniform("uAmbient"), 1, glm::value_ptr(ambient));
    glUniform3fv(program.uniform("uEye"), 1, glm::value_ptr(frame.eye));
    glUniform3fv(program.uniform("uFogColor"), 1, glm::value_ptr(fogColor));
    glUniform2f(program.uniform("uFogRange"), frame.fogStart, frame.fogEnd);
  }
  return &chosen;
}

void GlesRenderer::drawBatch(const Batch& batch) {
  const ShapeDraw& shape = *batch.first;
  const bool flatFaces = shape.mesh.primitive == Primitive::Box || shape.mesh.primitive == Primitive::Plane;
  const SceneProgram* program = use({shape.texture != nullptr, batch.lit, frame_->fog, batch.lit && flatFaces});
  if (!program) return;
  glFrontFace(mirrored(shape) ? GL_CCW : GL_CW);
  if (shape.texture) {
    glUniform2f(program->tiling, shape.tiling.x, shape.tiling.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture(shape.texture));
  }
  const GpuMesh& gpu = mesh(shape.mesh);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto stride = static_cast<GLsizei>(kInstanceFloats * sizeof(float));
  const size_t base = batch.firstInstance * kInstanceFloats * sizeof(float);
  auto at = [base](size_t floats) { return reinterpret_cast<void*>(base + floats * sizeof(float)); };
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(kModelLocation + column, 4, GL_FLOAT, GL_FALSE, stride, at(4 * column));
  }
  glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, stride, at(16));
  for (GLuint column = 0; column < 3; ++column) {
    glVertexAttribPointer(kNormalLocation + column, 3, GL_FLOAT, GL_FALSE, stride, at(20 + 3 * column));
  }
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
}

}  // namespace engine::gles
