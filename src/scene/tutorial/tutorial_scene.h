// The tutorial in the scene: the lessons' hints on a canvas of their own (the frost over the frozen world,
// the hint card with its pressing hand and fill bar, each lesson's words, the marker on the funny object, the
// praise), the tutorial behaviour on the "Tutorial Manager" object, and the hints handed to the player's
// jumper and fun controller, which end the lessons their actions complete.
#pragma once

#include "engine/game_object.h"
#include "engine/handle.h"
#include "tutorial/tutorial_controller.h"

namespace scene {

struct JumperParts;

// Builds the hints under `tutorialObject` (which becomes their canvas, drawn over the jumpers' and under the
// match's) and wires the tutorial to the jumpers.
engine::Handle<tutorial::TutorialController> buildTutorial(engine::GameObject& tutorialObject,
                                                           const JumperParts& jumpers, int sortingOrder);

}  // namespace scene
