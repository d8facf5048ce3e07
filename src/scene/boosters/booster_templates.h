// The boosters' object templates, made in code: the ring group with its three hoops, the broken ring, the
// pass burst, the fly saw with its spinning blade and its broken twin, and each side's three funny objects
// with their icons, and the unlock showcase's circle and board. The spawners create instances of them; the
// spawned behaviours rely on their shapes.
#pragma once

#include <string>
#include <vector>

#include "engine/world.h"

namespace scene {

struct BoosterTemplates {
  engine::ObjectTemplate rings;
  engine::ObjectTemplate flySaw;
  engine::ObjectTemplate brokenFlySaw;
  // The unlock showcase's own: the rings' look without their match behaviours, and the board that bounces
  // under the showcase character ("Air Board").
  engine::ObjectTemplate magicalCircle;
  engine::ObjectTemplate airBoard;
  engine::ObjectTemplate playerFunnyObjects;  // across the player's lane
  engine::ObjectTemplate aiFunnyObjects;      // across the AI's lane
  // The spawners' tag and icon lists, fun type by fun type (catalogue order).
  std::vector<std::string> funnyTags;
  std::vector<std::string> iconSprites;
};

// Defines the boosters' materials and pictures in the world (once) and returns the templates.
BoosterTemplates boosterTemplates(engine::World& world);

}  // namespace scene
