// The camera's following and zooming.
#include "presentation/camera_script.h"

#include <algorithm>

#include "engine/world.h"

namespace presentation {
namespace {

// Moves the camera in two halves: its position in Update and its field of view in FixedUpdate.
// Both ease by the fraction deltaTime * smooth of what is left, clamped so that a long step lands
// on the goal instead of passing it. The switch methods only set the flags and the zoom goal that
// the updates read.
float lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void CameraScript::Update() {
  engine::GameObject* followed = target.get();
  if (!followed) return;
  const float t = engine::World::current().time.deltaTime * smooth;
  const engine::Vector3 position = transform().position();
  const engine::Vector3 targetPosition = followed->transform().position();
  float x = 0.0f;
  if (isFollowing) {
    x = lerp(position.x, 0.0f, t);
  } else if (isZooming) {
    x = lerp(position.x, targetPosition.x, t);
  } else {
    // In neither mode the camera stays where it is, height included.
    return;
  }
  // Height is set at once, not eased: with the offset of 2, a target at 5 gives 7, one at 1 gives
  // 3 and is raised to 4.6.
  const float height = std::max(targetPosition.y + followingYOffset, kMinimumHeight);
  transform().setPosition({x, height, kDepth});
}

void CameraScript::FixedUpdate() {
  engine::Camera* camera = gameCamera.get();
  if (!camera) return;
  const float goal = isZooming ? zoom : normal;
  camera->fieldOfView = lerp(camera->fieldOfView, goal, engine::World::current().time.deltaTime * smooth);
}

void CameraScript::SwitchToNormal() {
  isFollowing = true;
  isZooming = false;
  zoom = kZoomNormal;
}

void CameraScript::SwitchToZoomIn() {
  isFollowing = false;
  isZooming = true;
  zoom = kZoomIn;
}

void CameraScript::SwitchToZoomOut() {
  isFollowing = false;
  isZooming = true;
  zoom = kZoomOut;
}

}  // namespace presentation
