// PanelEntrance: a result panel that comes in a moment after it is shown, so the end of the match (the
// winner's leap, the loser's throw) is seen before the card covers it. Until then the panel has no size,
// so nothing on it can be pressed by accident.
#pragma once

#include "engine/behaviour.h"

namespace scene {

class PanelEntrance : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  float delay = 1.4f;  // real seconds before the panel starts to grow
  float grow = 0.35f;  // real seconds from nothing to full size

  void OnEnable() override;
  void Update() override;

 private:
  float shownFor_ = 0.0f;
};

}  // namespace scene
