// A fixture scene for the boosters: the jumpers' fixture with the real booster spawners, templates and
// score popups, a following camera on the player's jumper, and helpers that place a booster and fly a
// jumper down through it with the real physics.
#pragma once

#include <string>

#include "presentation/camera_script.h"
#include "scene/boosters/boosters_scene.h"
#include "support/jumper_fixture.h"

namespace booster_testing {

class BoosterTest : public jumper_testing::JumperTest {
 protected:
  BoosterTest();

  // A booster of that kind, made by the spawner itself as if the top of the flight were at `top`.
  engine::GameObject& spawn(boosters::BoosterSpawner& spawner, int mode, float top);

  // Lifts the jumper `above` units over the booster's origin, falling at `speed` m/s, in its turn.
  void dropOnto(engine::Behaviour& jumper, const engine::GameObject& booster, float above, float speed);
  // Runs until the object is gone or `seconds` of game time have passed; true when it went.
  bool runUntilGone(const std::string& name, float seconds);

  scene::BoosterParts boosters;
  presentation::CameraScript* camera = nullptr;
};

}  // namespace booster_testing
