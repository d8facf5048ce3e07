// The game's own scene headless, for the tests of what watches or plays whole matches: a finger the test
// holds and places (or an autoplayer in its place), and the match started at a level.
#pragma once

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "game_flow/game_manager.h"
#include "support/test_world.h"

namespace app_testing {

struct Finger : engine::InputSource {
  engine::InputSample sample(double realTime) override {
    if (autoplayer) return autoplayer->sample(realTime);
    engine::InputSample now;
    now.pointerHeld = held;
    now.touchCount = held ? 1 : 0;
    now.pointerPosition = at;
    return now;
  }
  bool held = false;
  engine::Vector2 at{270.0f, 300.0f};
  std::unique_ptr<engine::InputSource> autoplayer;
};

class GameSceneTest : public testing_support::WorldTest {
 protected:
  static constexpr int kSecond = 60;  // frames

  GameSceneTest();

  // The scene at `level`, with the store as the test left it; nothing pressed yet.
  void loadAt(int level);
  // The scene at `level` up to a running match, its menus answered, the finger up.
  void startMatchAt(int level);
  // Runs frames until the condition holds, at most `frames`; true when it held. Counted in frames, as a
  // lesson or a pause stops game time.
  template <class Condition>
  bool runFramesUntil(Condition condition, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      if (condition()) return true;
      runFrames(1);
    }
    return condition();
  }

  game_flow::GameManager& director() const { return *game_flow::GameManager::instance; }

  Finger* finger = nullptr;  // the world's one input source
};

}  // namespace app_testing
