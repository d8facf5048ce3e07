// What a headless match pays besides its frames: building the whole scene in a fresh world, its first
// frame (every Awake and Start), and tearing the world down again, as the match runner does per match.
#include <benchmark/benchmark.h>

#include "app/game_systems.h"
#include "autoplay/autoplayer.h"
#include "engine/files.h"
#include "engine/null/memory_settings_store.h"
#include "engine/world.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/scene_builder.h"

namespace {

void BuildTheSceneRunItsFirstFrameAndTearItDown(benchmark::State& state) {
  engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
  engine::setAssetsPath(SEESAW_SOURCE_ASSETS);
  engine::setInstalledAssetsPath(SEESAW_SOURCE_ASSETS);
  auto controller = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
  if (!controller) {
    state.SkipWithError(controller.error.c_str());
    return;
  }
  const auto character = controller.value;
  for (auto _ : state) {
    engine::World world;
    app::installHeadlessGame(world, autoplay::makeAutoplayer("careful", 1));
    world.setSceneBuilder([character](engine::World& w) { scene::buildScene(w, character); });
    world.loadScene();
    world.runFrame(1.0f / 60.0f);
    // The scene is there to be torn down: the acrobats and the crowd stand in it.
    if (world.findByName("Player") == nullptr) state.SkipWithError("the scene was not built");
  }
}

BENCHMARK(BuildTheSceneRunItsFirstFrameAndTearItDown)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
