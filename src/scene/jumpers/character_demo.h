// The character demo: the acrobat alone on a plank takes off to a height point, plays moves back to back
// while a scripted finger is held, lands, and logs every clip event with its time. It shows the physics,
// the animation and the input working together before the match exists (seesaw --demo character).
#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/input/input.h"

namespace engine {
class World;
}

namespace scene {

struct CharacterDemo {
  // The height point of the demo jump above the plank (scene units): the first height point of a match.
  static constexpr float kHeightPoint = 10.0f;
  // The finger: down a moment after take-off, up with time to finish the last move before landing.
  static constexpr double kPressAt = 0.6;
  static constexpr double kReleaseAt = 2.3;
};

void buildCharacterDemo(engine::World& world, std::shared_ptr<const engine::AnimatorController> controller);
std::unique_ptr<engine::InputSource> characterDemoFinger();

}  // namespace scene
