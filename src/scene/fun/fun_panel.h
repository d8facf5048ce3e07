// The fun-button panel: a screen overlay of its own with the panel the player's jumper shows for a fun act,
// the four places around the middle of the screen where its buttons go, the button and fun character
// templates, and the FunController that runs the act.
#pragma once

#include "engine/game_object.h"
#include "engine/handle.h"
#include "fun/fun_controller.h"

namespace engine {
class World;
}

namespace scene {

struct JumperParts;

struct FunPanel {
  engine::Handle<engine::GameObject> panel;  // hidden until the player's jumper shows it
  engine::Handle<fun::FunController> controller;
};

// Builds the panel and hands it to the player's jumper (its funController). The jumpers must be built first.
FunPanel buildFunPanel(engine::World& world, const JumperParts& jumpers);

}  // namespace scene
