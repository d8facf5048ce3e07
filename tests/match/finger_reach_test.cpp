// Where a press goes in the game's own scene: in a match, anywhere but on a button is the player's finger;
// on the pause menu nothing reaches the match behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/game_systems.h"
#include "engine/files.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/button_script.h"
#include "engine/ui/ui_rect.h"
#include "game_flow/game_manager.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/scene_builder.h"
#include "support/test_world.h"
#include "vocabulary/settings_keys.h"

namespace {

// A finger the test moves by hand.
struct HandFinger : engine::InputSource {
  engine::InputSample sample(double /*realTime*/) override { return next; }
  engine::InputSample next;
};

class FingerReachTest : public testing_support::WorldTest {
 protected:
  FingerReachTest() {
    engine::setAssetsPath(SEESAW_SOURCE_ASSETS);
    engine::Random::seed(5);
    auto owned = std::make_unique<HandFinger>();
    finger = owned.get();
    app::installHeadlessGame(world, std::move(owned));
    auto character = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
    EXPECT_TRUE(character.value) << character.error;
    world.setSceneBuilder([character = character.value](engine::World& w) { scene::buildScene(w, character); });
    engine::settings().setString(keys::NAME, "Ada");
    keys::write(keys::LEVEL, 30);
    world.loadScene();
    runUntil([] { return game_flow::GameManager::instance.get() != nullptr; }, 2.0f);
    runFrames(2);
    EXPECT_TRUE(engine::pressButton(world, "Play Button"));
    runFrames(30);
  }

  // The screen rectangles of the buttons shown in a match, where a press is the button's.
  std::vector<engine::ScreenRect> buttonRects() const {
    std::vector<engine::ScreenRect> rects;
    for (const char* name : {"Pause Button"}) {
      const engine::GameObject* object = world.findByName(name);
      if (const auto* rect = object != nullptr ? object->getComponent<engine::UiRect>() : nullptr) {
        rects.push_back(rect->screenRect());
      }
    }
    return rects;
  }

  // Presses at `at` for one frame and lifts again; whether the match's behaviours saw the finger down.
  bool gameSeesPressAt(engine::Vector2 at) {
    finger->next = {};
    finger->next.pointerHeld = true;
    finger->next.pointerPosition = at;
    finger->next.touchCount = 1;
    runFrames(1);
    const bool seen = engine::Input::pointerHeld() && engine::Input::touchCount() == 1;
    finger->next = {};
    runFrames(1);
    return seen;
  }

  // Points every 60 pixels over the whole window.
  static std::vector<engine::Vector2> grid() {
    std::vector<engine::Vector2> points;
    for (int x = 30; x < engine::Screen::width(); x += 60) {
      for (int y = 30; y < engine::Screen::height(); y += 60) points.emplace_back(x, y);
    }
    return points;
  }

  HandFinger* finger = nullptr;
};

TEST_F(FingerReachTest, InAMatchEveryPressOffTheButtonsIsThePlayersFinger) {
  ASSERT_TRUE(game_flow::GameManager::instance->isStarted);
  const std::vector<engine::ScreenRect> buttons = buttonRects();
  ASSERT_FALSE(buttons.empty()) << "the pause button should be up";
  int tried = 0;
  for (engine::Vector2 at : grid()) {
    const bool onButton =
        std::any_of(buttons.begin(), buttons.end(), [&](const engine::ScreenRect& r) { return r.contains(at); });
    if (onButton) continue;
    ++tried;
    EXPECT_TRUE(gameSeesPressAt(at)) << "a press at (" << at.x << ", " << at.y << ") never reached the match";
  }
  EXPECT_GT(tried, 100);
}

TEST_F(FingerReachTest, OnThePauseMenuNoPressReachesTheMatch) {
  ASSERT_TRUE(engine::pressButton(world, "Pause Button"));
  runFrames(1);
  for (engine::Vector2 at : grid()) {
    EXPECT_FALSE(gameSeesPressAt(at)) << "a press at (" << at.x << ", " << at.y << ") reached the paused match";
  }
}

}  // namespace
