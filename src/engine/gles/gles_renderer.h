// The 3D pass of the window: draws every visible shape with its material, lit by the directional light
// and the ambient light, fading into linear fog with distance, then the particles, over the main camera's
// background and what lies behind the scene. Needs a current OpenGL ES 3 context; draws into the current
// framebuffer at the Screen's size, or at a share of it (renderScale) into a framebuffer of its own that is
// then stretched over the current one with filtering. The UI is drawn after it by GlesUiPainter, at the
// Screen's full size either way.
#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/frame_system.h"
#include "engine/gles/scene_shaders.h"
#include "engine/render/frame_view.h"

namespace engine {
class World;
}

namespace engine::gles {

class GlesRenderer : public FrameSystem {
 public:
  explicit GlesRenderer(World& world);
  ~GlesRenderer() override;

  void render() override;
  // Draws one gathered frame; render() gathers the world's and calls this.
  void draw(const FrameView& frame);

  // Draws what lies behind the scene (the UI's canvases behind the scene) over the background colour it is
  // given. It is called after the opaque shapes, with their depths in the depth buffer, so it must draw at
  // the far plane with the depth test on: then it shades only the pixels no shape covers. It may change
  // any GL state: the 3D pass sets its own afterwards.
  std::function<void(const Color& background)> drawBehindScene;

  // The share of the Screen's width and height the scene is drawn at, 0.5 to 1: fewer pixels to shade on a
  // big screen, where the software renderer's cost grows with the pixels while the interface's text and
  // panels, drawn afterwards at full size, stay sharp.
  float renderScale = 1.0f;

 private:
  struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint buffers[2] = {0, 0};
    GLsizei indexCount = 0;
  };
  struct CachedTexture {
    std::weak_ptr<const Picture> picture;
    GLuint texture = 0;
  };

  const GpuMesh& mesh(const MeshRecipe& recipe);
  GLuint texture(const std::shared_ptr<const Picture>& picture);
  // The program for `key`, in use and holding this frame's uniforms; nullptr if it did not build.
  const SceneProgram* use(const SceneShaderKey& key);
  // Shapes that one instanced draw can show: the same mesh, picture and tiling, lighting and handedness.
  struct Batch {
    const ShapeDraw* first;
    bool lit;
    size_t firstInstance;
    GLsizei count;
  };
  struct Member {
    const ShapeDraw* shape;
    bool lit;
  };
  // Per instance: the model matrix, the colour and the normal matrix, in floats.
  static constexpr size_t kInstanceFloats = 16 + 4 + 9;

  // Sorts the frame's shapes and particles into batches and fills the instance buffer.
  void gatherBatches(const FrameView& frame);
  void gatherParticles(const FrameView& frame);
  // Puts a shape in the last batch when it matches, else in a new one (never one before sectionStart_).
  void add(const ShapeDraw& shape, bool lit);
  void drawBatch(const Batch& batch);
  // Binds the scaled framebuffer, made or remade for this size; false when it cannot be made.
  bool bindScaledTarget(int width, int height);
  void dropScaledTarget();

  World& world_;
  SceneShaders shaders_;
  // While a frame is drawn: it, the programs that have its uniforms (one bit per variant), the one in use.
  const FrameView* frame_ = nullptr;
  unsigned preparedThisFrame_ = 0;
  const SceneProgram* current_ = nullptr;
  std::unordered_map<int, GpuMesh> meshes_;  // by primitive and proportion
  std::unordered_map<const Picture*, CachedTexture> textures_;
  // This frame's batches: the opaque ones, then the see-through shapes', then the particles'.
  std::vector<Batch> batches_;
  std::vector<Member> members_;  // in instance order
  std::vector<ShapeDraw> particleShapes_;
  size_t opaqueBatches_ = 0;
  size_t particleBatches_ = 0;
  size_t sectionStart_ = 0;
  GLuint instanceBuffer_ = 0;
  // The scene's own framebuffer when drawn below full size: colour (filtered when stretched) and depth.
  GLuint scaledFramebuffer_ = 0;
  GLuint scaledColor_ = 0;
  GLuint scaledDepth_ = 0;
  int scaledWidth_ = 0;
  int scaledHeight_ = 0;
};

}  // namespace engine::gles
