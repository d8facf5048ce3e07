// The game scene fixture of the app's tests.
#include "game_scene_fixture.h"

#include "app/game_systems.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/ui/button_script.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/scene_builder.h"
#include "vocabulary/settings_keys.h"

namespace app_testing {

GameSceneTest::GameSceneTest() {
  engine::setAssetsPath(SEESAW_SOURCE_ASSETS);
  engine::Random::seed(3);
  auto input = std::make_unique<Finger>();
  // Taken before the move below leaves input empty; the fixture only borrows the finger from then
  // on.
  finger = input.get();
  app::installHeadlessGame(world, std::move(input));
  // Static, so one load serves every test in the process, and the scene builder can use it without
  // a capture after this constructor returns.
  static const auto character = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
  EXPECT_TRUE(character.value) << character.error;
  world.setSceneBuilder([](engine::World& w) { scene::buildScene(w, character.value); });
}

void GameSceneTest::loadAt(int level) {
  keys::write(keys::LEVEL, level);
  world.loadScene();
}

void GameSceneTest::startMatchAt(int level) {
  engine::settings().setString(keys::NAME, "Ada");
  loadAt(level);
  // Both buttons are tried each frame, whichever menu is up. The instance is tested first because
  // director() dereferences it.
  const bool started = runFramesUntil(
      [this] {
        for (const char* button : {"Unlock Button", "Play Button"}) engine::pressButton(world, button);
        return game_flow::GameManager::instance && director().isStarted;
      },
      2 * kSecond);
  // A failure here returns from this function only; the calling test runs on unless it checks for
  // it.
  ASSERT_TRUE(started) << "no match started at level " << level;
}

}  // namespace app_testing
