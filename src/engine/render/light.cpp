// The directional light's direction and which light the renderer uses.
#include "engine/render/light.h"

#include "engine/game_object.h"
#include "engine/render/render_scene.h"
#include "engine/world.h"

namespace engine {

Vector3 Light::direction() const { return glm::normalize(transform().forward()); }

Light* Light::main() {
  World* world = World::currentOrNull();
  return world ? mainIn(*world) : nullptr;
}

Light* Light::mainIn(World& world) {
  for (Light* light : RenderScene::of(world).lights()) {
    if (light->enabled && light->gameObject().activeInHierarchy()) return light;
  }
  return nullptr;
}

}  // namespace engine
