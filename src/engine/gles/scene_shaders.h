// The 3D pass's programs: one shader source built into a variant for each mix of picture, light and fog a
// shape needs. The software renderer runs both sides of a branch on a uniform, so a single program that
// tests "is it textured?" per pixel would sample a picture for every flat-coloured pixel too; a variant
// without the picture has no sampling at all.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <memory>

#include "engine/gles/gl_program.h"

namespace engine::gles {

struct SceneShaderKey {
  bool textured = false;
  bool lit = true;
  bool fog = false;
  // Every face of the mesh is flat (a box, a plane): the light is worked out once a vertex and holds
  // across the face, the same as per pixel, for less work.
  bool flatFaces = false;
  // 0 to 15, one for each mix.
  int index() const { return (textured ? 1 : 0) | (lit ? 2 : 0) | (fog ? 4 : 0) | (flatFaces ? 8 : 0); }
};

// A built variant and the location of what changes per batch; each shape's pose and colour come with its
// instance. The frame's uniforms (view, light, fog) are set through `program` by whoever uses it, once a
// frame.
struct SceneProgram {
  std::unique_ptr<GlProgram> program;
  GLint tiling = -1;
};

class SceneShaders {
 public:
  // The variant for `key`, built the first time it is asked for (needs a current context).
  SceneProgram& get(const SceneShaderKey& key);

 private:
  std::array<SceneProgram, 16> programs_;
};

}  // namespace engine::gles
