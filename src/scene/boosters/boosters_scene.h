// The boosters in the scene: each jumper's spawner with its templates, tags and icons, the broken saw the
// jumpers leave where a saw hit them, and each jumper's score popups (child 2 of the jumper, its child 0,
// with "None Score" at child 8 and "100x Score" at child 9, as the ring group finds them).
#pragma once

#include "boosters/ai_score_booster_controller.h"
#include "boosters/player_score_booster_controller.h"
#include "engine/handle.h"

namespace engine {
class World;
}

namespace scene {

struct JumperParts;

struct BoosterParts {
  engine::Handle<boosters::PlayerScoreBoosterController> playerSpawner;
  engine::Handle<boosters::AIScoreBoosterController> aiSpawner;
};

// Call with the jumpers just built, before anything else is added under them.
BoosterParts buildBoosters(engine::World& world, const JumperParts& jumpers);

}  // namespace scene
