// ScorePopup: a popup over a jumper ("None Score" at a ring pass, "100x Score" at the ring bonus). It shows
// while its animator plays its state: it pops up to full size, rises and fades at the end; its companions
// (the glints around the bonus) show with it.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"

namespace scene {

class ScorePopup : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  std::string state;    // the animator state during which the popup shows
  float rise = 120.0f;  // reference pixels over its life
  float across = 0.0f;  // reference pixels beside the head where the popup rises
  std::vector<engine::Handle<engine::GameObject>> companions;

  void LateUpdate() override;
};

}  // namespace scene
