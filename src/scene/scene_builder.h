// The one scene of the game: builds its objects and wires their references. Runs at start-up and again
// at every reload of the scene.
#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"

namespace engine {
class World;
}

namespace scene {

// `character` is the acrobats' animation controller, loaded once at start-up.
void buildScene(engine::World& world, std::shared_ptr<const engine::AnimatorController> character);

}  // namespace scene
