// One frame's picture as the renderer needs it, gathered from the world: the camera, the light, the fog
// and every visible shape and particle with its world matrix and material. Backends draw from this alone,
// so what is seen can be checked without a window.
#pragma once

#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/render/particle_burst.h"
#include "engine/render/primitive_mesh.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class World;

struct ShapeDraw {
  MeshRecipe mesh;
  Matrix4 model;  // the unit mesh into the world: object pose, the shape's centre, its fitted scale
  Color color;
  std::shared_ptr<const Picture> texture;
  Vector2 tiling{1.0f, 1.0f};
};

struct ParticleDraw {
  Vector3 position;
  float size;  // scene units across
  Color color;
  ParticleShape shape;
};

struct FrameView {
  // False when the world has no camera to look through: the screen shows only the clear colour.
  bool hasCamera = false;
  Matrix4 view{1.0f};
  Matrix4 projection{1.0f};
  Vector3 eye{0.0f};
  Color background{0.0f, 0.0f, 0.0f, 1.0f};

  // The way the light travels and its colour times its intensity; black without a light.
  Vector3 lightDirection{0.0f, -1.0f, 0.0f};
  Color lightColor{0.0f, 0.0f, 0.0f, 1.0f};
  Color ambient;

  bool fog = false;
  Color fogColor;
  float fogStart = 0.0f;
  float fogEnd = 1.0f;

  std::vector<ShapeDraw> shapes;  // creation order
  std::vector<ParticleDraw> particles;
};

// What the main camera of `world` sees this frame. Shapes that are hidden or on inactive objects, and
// particle bursts on inactive objects, are left out.
FrameView collectFrame(World& world);

}  // namespace engine
