// The beat of an animator turned into a gentle swell of a piece's scale.
#include "scene/parts/animator_pulse.h"

#include <cmath>
#include <numbers>

#include "engine/game_object.h"

namespace scene {

void AnimatorPulse::LateUpdate() {
  float scale = 1.0f;
  if (animator && animator->isActiveAndEnabled() && (onlyInState.empty() || animator->isName(onlyInState))) {
    const float beat = animator->normalizedTime() - std::floor(animator->normalizedTime());
    // 0 at the start and end of each beat, `swell` half way: no jump where one beat meets the next.
    scale += swell * 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * beat));
  }
  transform().localScale = {scale, scale, 1.0f};
}

std::shared_ptr<const engine::AnimatorController> blinkController(float seconds) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->clips.clips.push_back({"Still", 1.0f, true, {}, {}});
  controller->clips.clips.push_back({"Blink", seconds, false, {}, {}});
  engine::AnimatorState idle;
  idle.name = "Idle";
  idle.clip = "Still";
  engine::AnimatorState blink;
  blink.name = "Blink";
  blink.clip = "Blink";
  blink.next = "Idle";
  controller->states = {idle, blink};
  controller->defaultState = "Idle";
  controller->link();
  return controller;
}

std::shared_ptr<const engine::AnimatorController> beatController(const std::vector<std::string>& stateNames,
                                                                 float beatSeconds) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->clips.clips.push_back({"Beat", beatSeconds, true, {}, {}});
  for (const std::string& name : stateNames) {
    engine::AnimatorState state;
    state.name = name;
    state.clip = "Beat";
    controller->states.push_back(state);
  }
  if (!stateNames.empty()) controller->defaultState = stateNames.front();
  controller->link();
  return controller;
}

}  // namespace scene
