// Installing the game's systems into a world.
#include "app/game_systems.h"

#include "engine/animation/animation_system.h"
#include "engine/openal/install_audio.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace app {

// Windowed and headless runs share installSimulation: buildWorld calls it directly for a window,
// while installHeadlessGame passes headless as true, so animation leaves its poses unshown.
void installSimulation(engine::World& world, bool headless) {
  engine::installPhysics(world);
  engine::installAnimation(world).posesShown = !headless;
  engine::installAudio(world, headless);
}

void installHeadlessGame(engine::World& world, std::unique_ptr<engine::InputSource> input) {
  engine::Input::install(world, std::move(input));
  engine::installUi(world, nullptr, nullptr);
  // Comes last so that input and UI run before physics.
  installSimulation(world, true);
}

}  // namespace app
