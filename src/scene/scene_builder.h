// The one scene of the game: builds its objects and wires their references. Runs at start-up and again
// at every reload of the scene.
#pragma once

namespace engine {
class World;
}

namespace scene {

void buildScene(engine::World& world);

}  // namespace scene
