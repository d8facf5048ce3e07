// Pinning an interface piece to a scene point.
#include "scene/parts/screen_pin.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace scene {

void ScreenPin::LateUpdate() {
  auto* rect = gameObject().getComponent<engine::UiRect>();
  const auto* point = target.get();
  const engine::Camera* camera = engine::Camera::main();
  if (rect == nullptr || point == nullptr || camera == nullptr) return;
  const engine::Vector3 onScreen = camera->worldToScreenPoint(point->transform().position() + offset);
  float scale = 1.0f;
  for (const engine::Transform* up = transform().parent(); up != nullptr; up = up->parent()) {
    if (const auto* canvas = up->gameObject().getComponent<engine::Canvas>()) {
      scale = canvas->scaleFactor();
      break;
    }
  }
  // Behind the camera the projection mirrors the point onto the screen: park the piece far off instead.
  const engine::Vector2 at = onScreen.z > 0.0f ? engine::Vector2(onScreen.x, onScreen.y) + lift * scale
                                               : engine::Vector2(-1.0e5f, -1.0e5f);
  rect->setPosition(at);
}

}  // namespace scene
