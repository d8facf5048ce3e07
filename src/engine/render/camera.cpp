// The camera's view and projection, and how the main camera is chosen.
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/game_object.h"
#include "engine/render/render_scene.h"
#include "engine/render/screen.h"
#include "engine/world.h"

namespace engine {

Camera* Camera::main() {
  World* world = World::currentOrNull();
  return world ? mainIn(*world) : nullptr;
}

// A tagged camera returns at once, while an untagged one is only remembered, so the fallback is
// used after the whole list has been searched.
Camera* Camera::mainIn(World& world) {
  Camera* firstActive = nullptr;
  for (Camera* camera : RenderScene::of(world).cameras()) {
    if (!camera->enabled || !camera->gameObject().activeInHierarchy()) continue;
    if (camera->gameObject().tag == "MainCamera") return camera;
    if (!firstActive) firstActive = camera;
  }
  return firstActive;
}

// Both sides are cast before dividing: 1920 over 1080 as integers would give 1, not 1.78.
float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Matrix4 Camera::worldToCameraMatrix() const {
  // The scene's forward is +z; OpenGL's view space looks down -z, so z is mirrored after the inverse pose.
  const Transform& pose = transform();
  // The object's scale is left out of the pose, so scaling it or a parent does not stretch the
  // picture.
  const Matrix4 cameraToWorld = glm::translate(Matrix4(1.0f), pose.position()) * glm::mat4_cast(pose.rotation());
  return glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Matrix4 Camera::projectionMatrix() const {
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
  const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrix() * view;
  const float depth = -view.z;
  // Under this projection w equals the depth, so zero means a point in the camera's own plane,
  // where the division below would blow up.
  if (clip.w == 0.0f) return {0.0f, 0.0f, depth};
  const Vector2 ndc = Vector2(clip.x, clip.y) / clip.w;
  // Maps -1..1 to pixels: x = 0.5 on an 800 pixel wide window gives 0.75 * 800 = 600. Behind the
  // camera w is negative and mirrors x and y, so callers must check z before using them.
  return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(Screen::width()),
          (ndc.y * 0.5f + 0.5f) * static_cast<float>(Screen::height()), depth};
}

}  // namespace engine
