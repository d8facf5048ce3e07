// A fixture scene for the jumpers: the real see-saw and both jumpers from the scene builder, with a finger
// the test holds and lifts, a camera, and stand-ins for the match director and the level configuration
// (inactive objects whose fields the test sets: a running match unless told otherwise).
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/input/input.h"
#include "game_flow/game_manager.h"
#include "levels/game_config.h"
#include "scene/jumpers/jumpers_scene.h"
#include "support/test_world.h"

namespace jumper_testing {

// The finger, as the test sets it frame by frame.
struct Finger : engine::InputSource {
  engine::InputSample sample(double /*realTime*/) override {
    engine::InputSample now;
    now.pointerHeld = held;
    now.touchCount = held ? 1 : 0;
    now.pointerPosition = {270.0f, 300.0f};
    return now;
  }
  bool held = false;
};

// The acrobats' controller, read once for every test.
std::shared_ptr<const engine::AnimatorController> characterController();

class JumperTest : public testing_support::WorldTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  JumperTest();
  ~JumperTest() override;

  // Shows the jumpers, as the match director does when it wakes.
  void showJumpers();
  void runFor(float seconds) {
    runUntil([] { return false; }, seconds);
  }

  // A contact of the player (or the AI) with the named object, delivered as the physics would.
  void touch(engine::Behaviour& jumper, engine::GameObject& other);

  Finger* finger = nullptr;
  scene::JumperParts parts;
  jumpers::PlayerManager* player = nullptr;
  jumpers::AIManager* ai = nullptr;
  game_flow::GameManager* director = nullptr;
  game_flow::GameConfig* config = nullptr;
};

}  // namespace jumper_testing
