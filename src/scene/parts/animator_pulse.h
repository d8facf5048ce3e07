// AnimatorPulse: lets an animator's beat swell a piece of the interface (the timer in its last seconds, the
// unlock picture). The interface shows only scale, so the beat is read from the animator's looping state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace scene {

class AnimatorPulse : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Animator> animator;
  // The share of its size the piece grows by at the top of each beat (0.1: ten percent).
  float swell = 0.1f;
  // Swell only while this state plays (a one-off "Blink"); empty: in every state.
  std::string onlyInState;

  // After the animation phase: one smooth swell per cycle of the current state while the animator is on;
  // the piece's own size while it is off.
  void LateUpdate() override;
};

// A controller of two states: "Idle" (the default, still) and "Blink", which lasts `seconds` and hands
// back to "Idle"; playing "Blink" from its start gives one swell.
std::shared_ptr<const engine::AnimatorController> blinkController(float seconds);

// A controller of looping states that each last `beatSeconds`, for animators that only keep time: the
// first name is the default state.
std::shared_ptr<const engine::AnimatorController> beatController(const std::vector<std::string>& stateNames,
                                                                 float beatSeconds);

}  // namespace scene
