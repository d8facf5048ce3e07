// The fun acts in the scene: each jumper's fun controller gets its props, the two objects its acts show,
// and the material table its acts dress the body from.
#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/world.h"
#include "scene/jumpers/jumpers_scene.h"

namespace scene {

void buildFunActs(engine::World& world, const JumperParts& jumpers,
                  std::shared_ptr<const engine::AnimatorController> character);

}  // namespace scene
