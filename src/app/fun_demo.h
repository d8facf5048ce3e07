// `seesaw --demo fun`: every fun act's look at once, high in the sky of the stored level (--level N), so
// each can be judged at the size the act shows it: sixteen acrobats in a 4 × 4 grid, each labelled, each
// playing its act's clip over and over and wearing its look as the act code would put it on. Every 2.5 s
// they all turn, from side on in their lane to three-quarters to facing the camera, as the acts turn them.
#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"

namespace engine {
class World;
}

namespace app {

struct FunDemo {
  static constexpr float kTurnSeconds = 2.5f;  // a fun act's clip and a breath
};

void buildFunDemo(engine::World& world, std::shared_ptr<const engine::AnimatorController> controller);

}  // namespace app
