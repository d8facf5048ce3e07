// The move bar's colour, frame by frame.
#include "scene/jumpers/move_bar_tint.h"

#include "jumpers/player_manager.h"

namespace scene {

void MoveBarTint::LateUpdate() {
  auto* bar = fill.get();
  const auto* jumper = player.get();
  if (bar == nullptr || jumper == nullptr) return;
  bar->color = jumper->finishing() ? safeColor : bodyColor;
}

}  // namespace scene
