// The fun props that stand in for the jumper, whose body the act hides: the two small dancing twins and the
// penguin. Both turn to face the camera whichever lane they are in; roots tagged "Fun".
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scene {

// Two small acrobats in `costumeMaterial` side by side, dancing `danceState` of `controller` over and over.
engine::GameObject& buildTwins(engine::World& world, std::shared_ptr<const engine::AnimatorController> controller,
                               const std::string& costumeMaterial, const std::string& danceState);
// As tall as the jumper, standing on the root's origin.
engine::GameObject& buildPenguin(engine::World& world);

}  // namespace scene
