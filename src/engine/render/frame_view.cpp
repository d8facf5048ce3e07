// Gathering a frame: the main camera and light, the settings, and each visible shape's draw.
#include "engine/render/frame_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/game_object.h"
#include "engine/mesh_shape.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_scene.h"
#include "engine/world.h"

namespace engine {
namespace {

// The burst hands over only living particles, with age from 0 up to but not including 1, so the
// fade factors below stay above zero. At age 0.25 a ball of size 0.2 is drawn 0.15 across.
void addParticles(FrameView& frame, const ParticleBurst& burst) {
  for (const ParticleBurst::Particle& particle : burst.particles()) {
    Color color = burst.color;
    float size = burst.size;
    // Quads fade out, balls shrink away: either way a particle leaves without popping.
    if (burst.shape == ParticleShape::Quad) {
      color.a *= 1.0f - particle.age;
    } else {
      size *= 1.0f - particle.age;
    }
    frame.particles.push_back({particle.position, size, color, burst.shape});
  }
}

}  // namespace

FrameView collectFrame(World& world) {
  RenderScene& scene = RenderScene::of(world);
  FrameView frame;

  // With no camera the frame keeps its defaults and hasCamera stays false, but the shapes and
  // particles below are still gathered.
  if (const Camera* camera = Camera::mainIn(world)) {
    frame.hasCamera = true;
    frame.view = camera->worldToCameraMatrix();
    frame.projection = camera->projectionMatrix();
    frame.eye = camera->transform().position();
    frame.background = camera->backgroundColor;
  }
  if (const Light* light = Light::mainIn(world)) {
    frame.lightDirection = light->direction();
    frame.lightColor = {light->color.r * light->intensity, light->color.g * light->intensity,
                        light->color.b * light->intensity, 1.0f};
  }
  const RenderSettings& settings = scene.settings;
  frame.ambient = settings.ambientLight;
  frame.fog = settings.fog;
  frame.fogColor = settings.fogColor;
  frame.fogStart = settings.fogStartDistance;
  frame.fogEnd = settings.fogEndDistance;

  for (const MeshShape* shape : scene.shapes()) {
    if (!shape->visible || !shape->gameObject().activeInHierarchy()) continue;
    // A capsule of size (1, 2, 1) has proportion 2, which picks the mesh of 40 steps, already 2
    // long, and leaves a scale of (1, 1, 1).
    const ShapeFit fit = fitShape(shape->primitive, shape->size);
    const Material& material = scene.materials.get(shape->material);
    // Read from right to left: the unit mesh is stretched to its size, then moved to the shape's
    // centre, then placed by the object's transform. Stretching after the move would multiply the
    // centre offset by the fitted scale too.
    const Matrix4 model = shape->transform().localToWorldMatrix() * glm::translate(Matrix4(1.0f), shape->center) *
                          glm::scale(Matrix4(1.0f), fit.scale);
    // Colour and tiling are copied and the picture's ownership is shared, so the frame stays valid
    // if the material is redefined before it is drawn.
    frame.shapes.push_back({fit.recipe, model, material.color, material.texture, material.tiling});
  }
  for (const ParticleBurst* burst : scene.bursts()) {
    if (burst->gameObject().activeInHierarchy()) addParticles(frame, *burst);
  }
  return frame;
}

}  // namespace engine
