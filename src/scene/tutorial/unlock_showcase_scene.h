// The unlock showcase in the scene: the stage, its light, the jump point and the showcase character with
// its behaviour, its props and the circle and board it may show, all under the unlock object that the
// match director shows with the unlock panel.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "tutorial/unlock_movement_controller.h"

namespace scene {

struct ShowcaseParts {
  engine::Handle<engine::GameObject> character;  // "Unlock Character"
  engine::Handle<engine::GameObject> jumpPoint;
  engine::Handle<tutorial::UnlockMovementController> controller;
};

// Builds the showcase under `unlockObject`, the character dressed in `costumeMaterial` (the player's).
ShowcaseParts buildUnlockShowcase(engine::World& world, engine::GameObject& unlockObject,
                                  const std::string& costumeMaterial,
                                  std::shared_ptr<const engine::AnimatorController> character);

}  // namespace scene
