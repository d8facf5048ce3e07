// The systems a game scene needs, installed in the order the frame calls them: input before the UI's
// clicks, then physics, animation and sound. The window path and headless runs share the second half.
#pragma once

#include <memory>

#include "engine/input/input.h"

namespace engine {
class World;
}

namespace app {

// Physics, animation and sound (silent when headless or when no device opens).
void installSimulation(engine::World& world, bool headless);

// Everything a headless run needs: the given input (nullptr: nobody touches the screen), the UI without
// drawing (layout and clicks still work), and the simulation with silent sound. Tests use it too.
void installHeadlessGame(engine::World& world, std::unique_ptr<engine::InputSource> input);

}  // namespace app
