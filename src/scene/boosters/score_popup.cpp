// The popup's pop, rise and fade.
#include "scene/boosters/score_popup.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "scene/parts/pop_and_fade.h"
#include "scene/parts/screen_pin.h"

namespace scene {
namespace {

// Drives a popup's visibility, scale, alpha and pin lift from its animator's progress each frame,
// so it keeps no timer of its own.
constexpr PopAndFade kLife{0.2f, 0.3f, 1.25f};

}  // namespace

void ScorePopup::LateUpdate() {
  auto* animator = gameObject().getComponent<engine::Animator>();
  auto* words = gameObject().getComponent<engine::Text>();
  if (animator == nullptr || words == nullptr) return;
  const bool showing = animator->isName(state);
  const float life = showing ? std::clamp(animator->normalizedTime(), 0.0f, 1.0f) : 0.0f;
  words->setEnabled(showing);
  // Also runs while hidden, so the companions go off once the state ends; a handle that yields
  // null is skipped.
  for (auto& companion : companions) {
    if (auto* object = companion.get()) object->setActive(showing);
  }
  if (!showing) return;
  const float size = kLife.size(life);
  transform().localScale = {size, size, 1.0f};
  words->color.a = kLife.alpha(life);
  // Halfway through, a rise of 120 lifts it by 60.
  if (auto* pin = gameObject().getComponent<ScreenPin>()) pin->lift = {across, rise * life};
}

}  // namespace scene
