// The tutorial's fixture scene.
#include "tutorial_fixture.h"

#include <memory>

#include "app/game_systems.h"
#include "autoplay/autoplayer.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "engine/ui/button_script.h"
#include "game_flow/game_manager.h"
#include "levels/game_config.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/scene_builder.h"
#include "vocabulary/settings_keys.h"

namespace tutorial_testing {

// Builds the headless game but loads no scene: the scene builder is only registered here, so a
// test can still write the store or set the finger before startMatchAt loads anything.
TutorialTest::TutorialTest() {
  engine::setAssetsPath(SEESAW_SOURCE_ASSETS);
  engine::Random::seed(7);
  auto input = std::make_unique<Finger>();
  // The raw pointer is taken before the move, which leaves input empty; the installed game owns
  // the finger from then on.
  finger = input.get();
  app::installHeadlessGame(world, std::move(input));
  // A function static, so the controller is loaded once per process, and the builder below can use
  // it without capturing it.
  static const auto character = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
  EXPECT_TRUE(character.value) << character.error;
  world.setSceneBuilder([](engine::World& w) { scene::buildScene(w, character.value); });
  engine::settings().setString(keys::NAME, "Ada");
}

void TutorialTest::startMatchAt(int level) {
  useFinger();
  keys::write(keys::LEVEL, level);
  // A test that plays several matches starts each on a fresh scene, as the game's own reload does.
  if (game_flow::GameManager::instance) {
    world.reloadScene();
    runFrames(1);
  } else {
    world.loadScene();
  }
  // The level file is read as the scene loads and the rival throws its dice when it first wakes: a rival
  // that never crashes keeps the match going until every lesson has come.
  ASSERT_TRUE(game_flow::GameConfig::instance);
  game_flow::GameConfig::instance->played.aiFailPossibility = 0;
  const bool started = runUntil(
      [this] {
        if (game_flow::GameManager::instance) {
          // Pressed again on each polled frame with the results ignored, so the loop need not know
          // which menu is up.
          for (const char* button : {"Unlock Button", "Play Button"}) engine::pressButton(world, button);
        }
        return game_flow::GameManager::instance && game_flow::GameManager::instance->isStarted;
      },
      2 * kSecond);
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_TRUE(started) << "no match started at level " << level;
}

void TutorialTest::useAutoplayer() { finger->autoplayer = autoplay::makeAutoplayer("careful", 7); }

// Leaves onSpace and the touch position alone, so a test may choose Space before startMatchAt
// calls this.
void TutorialTest::useFinger() {
  finger->held = false;
  finger->autoplayer = nullptr;
}

// The condition is tested before the first frame, so if time already runs this returns true
// without the finger ever being sampled down.
bool TutorialTest::holdUntilTimeRuns(int frames) {
  finger->held = true;
  const bool runs = runUntil([this] { return timeScale() > 0.0f; }, frames);
  finger->held = false;
  return runs;
}

void TutorialTest::passFirstLesson() {
  ASSERT_TRUE(runUntil([this] { return timeScale() == 0.0f; }, 30 * kSecond)) << "the first lesson never came";
  finger->held = true;
  const bool taught = runUntil([] { return keys::read(keys::TUTORIAL_1) == 1; }, 10 * kSecond);
  // Lifted before the assertion, so a failed lesson does not leave the finger down.
  finger->held = false;
  ASSERT_TRUE(taught) << "holding never finished the sample move";
}

bool TutorialTest::anyHintShown() const {
  for (const char* hint : {"Tutorial 1", "Tutorial 2", "Tutorial 3"}) {
    if (shown(hint)) return true;
  }
  return false;
}

tutorial::TutorialController& TutorialTest::tutorial() const {
  engine::GameObject* object = world.findByName("Tutorial Manager");
  EXPECT_NE(object, nullptr);
  return *object->getComponent<tutorial::TutorialController>();
}

// Valid only once a scene has set the GameManager instance, so call it after startMatchAt.
jumpers::PlayerManager& TutorialTest::player() const { return *game_flow::GameManager::instance->playerManager; }

}  // namespace tutorial_testing
