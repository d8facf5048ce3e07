// What the simulation costs per physics step: two acrobats on a plank among ten trigger volumes, one
// physics step and one animation advance at a time, as a frame of the match does them; then the same with
// a booster in the falling acrobat's lane (the ring group's rim sensors and slabs, or the fly saw).
#include <benchmark/benchmark.h>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/null/memory_settings_store.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world.h"
#include "scene/boosters/booster_templates.h"
#include "scene/jumpers/acrobat_character.h"

namespace {

// The booster that the benchmark's argument asks for: none, the ring group, the fly saw.
enum Booster : int { kNone = 0, kRings = 1, kFlySaw = 2 };

void OnePhysicsStepAndOneAnimationAdvance(benchmark::State& state) {
  engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
  engine::World world;
  engine::installPhysics(world);
  engine::installAnimation(world);
  auto controller = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
  if (!controller) {
    state.SkipWithError(controller.error.c_str());
    return;
  }
  engine::GameObject& plank = world.createObject("swing");
  plank.addComponent<engine::BoxCollider>().size = {8.0f, 0.2f, 1.0f};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& acrobat = scene::buildAcrobat(world, i == 0 ? "Player" : "Player (1)", i == 0 ? "Player" : "AI",
                                                      "Costume", controller.value);
    acrobat.transform().localPosition = {i == 0 ? 3.5f : -3.5f, 0.2f + 4.0f * static_cast<float>(i), 0.0f};
    // Keep both busy: one idles on the plank, the other falls through a flip.
    if (i == 1) acrobat.getComponent<engine::Animator>()->SetTrigger("flip_right");
  }
  for (int i = 0; i < 10; ++i) {
    engine::GameObject& volume = world.createObject("Ring");
    volume.transform().localPosition = {-4.0f + static_cast<float>(i), 8.0f + static_cast<float>(i), 0.0f};
    auto& trigger = volume.addComponent<engine::SphereCollider>();
    trigger.radius = 1.0f;
    trigger.isTrigger = true;
  }
  if (state.range(0) != kNone) {
    const scene::BoosterTemplates templates = scene::boosterTemplates(world);
    // Under the falling acrobat, where it meets the booster within the first second.
    world.instantiate(state.range(0) == kRings ? templates.rings : templates.flySaw, {-3.5f, 1.5f, 0.0f},
                      engine::identityRotation());
  }
  // A frame of exactly one step: 0.02 s of game time.
  world.runFrame(0.02f);
  for (auto _ : state) world.runFrame(0.02f);
}

BENCHMARK(OnePhysicsStepAndOneAnimationAdvance)
    ->ArgName("booster")
    ->Arg(kNone)
    ->Arg(kRings)
    ->Arg(kFlySaw)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
