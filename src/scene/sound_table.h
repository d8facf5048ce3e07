// The game's one sound table in the scene: the music, the match's sounds and one sound per fun act, each
// read from the asset folder's sounds/ at start-up.
#pragma once

#include "engine/world.h"

namespace scene {

void buildSoundTable(engine::World& world);

}  // namespace scene
