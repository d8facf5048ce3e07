/*
 * Plays one match picked by environment variables and prints a trace line whenever a jumper's
 * animation state or flags change. DEBUG_SEED switches the run on and seeds both the engine's
 * random numbers and the autoplayer; DEBUG_LEVEL and DEBUG_UNTIL have no default and must then be
 * set too. The settings and the assets path go in before the scene is loaded, and the loop then
 * steps the world at 60 frames a second until game time reaches DEBUG_UNTIL.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include "app/game_systems.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/null/memory_settings_store.h"
#include "engine/null/null_audio_backend.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "game_flow/game_manager.h"
#include "game_flow/settings_keys.h"
#include "jumpers/ai_manager.h"
#include "jumpers/autoplayer.h"
#include "jumpers/player_manager.h"
#include "scene/acrobat_character.h"
#include "scene/scene_builder.h"
#include "match/jumper_match_harness.h"
TEST(Debug, Run) {
  const char* seedText = std::getenv("DEBUG_SEED");
  if (!seedText) GTEST_SKIP();
  engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
  keys::write(keys::LEVEL, std::atoi(std::getenv("DEBUG_LEVEL")));
  engine::settings().setString(keys::NAME, "T");
  engine::setAssetsPath(std::getenv("DEBUG_ASSETS") ? std::getenv("DEBUG_ASSETS") : SEESAW_SOURCE_ASSETS);
  engine::Random::seed(std::atoi(seedText));
  engine::Log::setConsole([](std::string_view line) { std::printf("LOG %.*s\n", (int)line.size(), line.data()); });
  // Static so that the captureless scene builder below can use it; it comes from the source assets
  // even when DEBUG_ASSETS names another folder.
  static const auto controller = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
  engine::World world;
  engine::installNullAudio(world);
  app::installHeadlessGame(world, jumpers::makeAutoplayer(std::getenv("DEBUG_MODE") ? std::getenv("DEBUG_MODE") : "careful", std::atoi(seedText)));
  world.setSceneBuilder([](engine::World& w) { scene::buildScene(w, controller.value); });
  world.loadScene();
  match_testing::applyRiseOverrides(world);
  const double until = std::atof(std::getenv("DEBUG_UNTIL"));
  std::string lastP, lastA;
  while (world.time.time < until) {
    world.runFrame(1.0f / 60.0f);
    auto* d = game_flow::GameManager::instance.get();
    if (!d) continue;
    auto* p = d->playerManager.get();
    auto* a = d->aiManager.get();
    // The flags after the state name: T for its turn, G for grounded, H for a held pointer, and C
    // in the AI's text for canAcrobat.
    std::string ps = p->anim->currentStateName() + (p->playerTurn ? " T" : "") + (p->isGrounded ? " G" : "") + (engine::Input::pointerHeld() ? " H" : "");
    std::string as = a->anim->currentStateName() + (a->aiTurn ? " T" : "") + (a->isGrounded ? " G" : "") + (a->canAcrobat ? " C" : "");
    // Heights and speeds change nearly every frame, so they are left out of the comparison and are
    // printed as they stand at the change.
    if (ps != lastP || as != lastA) {
      std::printf("%7.2f x%.2f/%.2f P[%s y%.2f vy%.2f pi%d hs%d] A[%s y%.2f vy%.2f pi%d hs%d] t%.1f\n", world.time.time, p->transform().position().x, a->transform().position().x, ps.c_str(), p->transform().position().y, p->rb ? p->rb->velocity().y : 0.f, p->pointIndex, p->playerHiddenScore,
                  as.c_str(), a->transform().position().y, a->rb ? a->rb->velocity().y : 0.f, a->pointIndex, a->aiHiddenScore, d->currentTime);
      lastP = ps; lastA = as;
    }
  }
  engine::Log::setConsole(nullptr);
}
