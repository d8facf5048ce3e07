// MoveBarTint: the move bar tells when letting go is safe. While a move's body plays, letting go freezes it
// and a landing in it breaks the see-saw; once the move has scored and only its closing is left, letting go
// lets it finish, and the bar turns from gold to green: "let go on green". The player's own bar and the
// lessons' bars all follow the player's move this way.
#pragma once

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_painter.h"

namespace jumpers {
class PlayerManager;
}

namespace scene {

class MoveBarTint : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<jumpers::PlayerManager> player;
  engine::Handle<engine::Image> fill;
  engine::Color bodyColor;  // the move can still freeze
  engine::Color safeColor;  // the move has scored: letting go lets it finish

  void LateUpdate() override;
};

}  // namespace scene
