// BurstOnShow: a confetti burst that goes off each time its object is shown (the win celebration shows
// the bursts one after another).
#pragma once

#include "engine/behaviour.h"

namespace scene {

class BurstOnShow : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  void OnEnable() override;
};

}  // namespace scene
