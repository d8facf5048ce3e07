// The fun acts' puffs: the fart's green-brown smoke from behind and the colourful burst at the start and
// end of every act. Each goes off as it is made and takes itself away when it has faded; roots tagged "Fun".
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scene {

// Finds the pelvis of the jumper it is put under and puffs from behind it, trailing smoke for a moment.
engine::GameObject& buildFart(engine::World& world);
// Meant for the middle of the body.
engine::GameObject& buildTransitionBurst(engine::World& world);

}  // namespace scene
