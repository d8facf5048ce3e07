// The fun character: a big-headed clown who pops up in a puff where the player's jumper was, arms flung up,
// and stands in for it while a fun act plays. An object template for the fun panel.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scene {

// Builds the clown standing on the root's origin, facing the camera's side of the see-saw. Defines its
// materials in the world the first time.
engine::GameObject& buildFunCharacter(engine::World& world);

}  // namespace scene
