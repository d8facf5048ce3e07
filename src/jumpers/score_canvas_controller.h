// ScoreCanvasController: keeps a score canvas one unit above the object it follows.
#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"

namespace jumpers {

class ScoreCanvasController : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::GameObject> target;  // (scene) the object followed

  void Update() override;
};

}  // namespace jumpers
