// The popup's pop, rise and fade.
#include "scene/score_popup.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "scene/screen_pin.h"

namespace scene {
namespace {

// The share of its life in which the popup grows to full size, and the last share in which it fades.
constexpr float kGrow = 0.2f;
constexpr float kFade = 0.3f;
constexpr float kOvershoot = 1.25f;

}  // namespace

void ScorePopup::LateUpdate() {
  auto* animator = gameObject().getComponent<engine::Animator>();
  auto* words = gameObject().getComponent<engine::Text>();
  if (animator == nullptr || words == nullptr) return;
  const bool showing = animator->isName(state);
  const float life = showing ? std::clamp(animator->normalizedTime(), 0.0f, 1.0f) : 0.0f;
  words->setEnabled(showing);
  for (auto& companion : companions) {
    if (auto* object = companion.get()) object->setActive(showing);
  }
  if (!showing) return;
  // Up past full size, back to it, then a fade over the last part of its life.
  const float size = life < kGrow ? kOvershoot * life / kGrow
                                  : 1.0f + (kOvershoot - 1.0f) * std::max(0.0f, 1.0f - (life - kGrow) / kGrow);
  transform().localScale = {size, size, 1.0f};
  words->color.a = life > 1.0f - kFade ? (1.0f - life) / kFade : 1.0f;
  if (auto* pin = gameObject().getComponent<ScreenPin>()) pin->lift = {across, rise * life};
}

}  // namespace scene
