// The move name's pop, rise and fade.
#include "scene/move_name_popup.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/world.h"
#include "jumpers/move_catalogue.h"
#include "scene/screen_pin.h"

namespace scene {
namespace {

// The share of its time in which the name grows to full size (with a little overshoot), and the last
// share in which it fades.
constexpr float kGrow = 0.15f;
constexpr float kFade = 0.3f;
constexpr float kOvershoot = 1.15f;

}  // namespace

void MoveNamePopup::LateUpdate() {
  const engine::Animator* animator = jumper.get();
  engine::Text* label = words.get();
  if (animator == nullptr || label == nullptr) return;
  const std::string& state = animator->currentStateName();
  if (state != lastState_) {
    lastState_ = state;
    if (jumpers::moveByStateName(state) != nullptr) {
      label->text = state;
      age_ = 0.0f;
    }
  } else if (age_ >= 0.0f) {
    age_ += gameObject().world().time.unscaledDeltaTime;
  }
  const bool showing = age_ >= 0.0f && age_ < seconds;
  if (!showing) age_ = -1.0f;
  auto* card = gameObject().getComponent<engine::Image>();
  if (card != nullptr) card->setEnabled(showing);
  label->setEnabled(showing);
  if (!showing) return;

  const float life = age_ / seconds;
  const float size = life < kGrow ? kOvershoot * life / kGrow
                                  : 1.0f + (kOvershoot - 1.0f) * std::max(0.0f, 1.0f - (life - kGrow) / kGrow);
  transform().localScale = {size, size, 1.0f};
  const float alpha = life > 1.0f - kFade ? (1.0f - life) / kFade : 1.0f;
  label->color = {textColor.r, textColor.g, textColor.b, textColor.a * alpha};
  if (card != nullptr) card->color = {cardColor.r, cardColor.g, cardColor.b, cardColor.a * alpha};
  if (auto* pin = gameObject().getComponent<ScreenPin>()) pin->lift = {across, rise * life};
}

}  // namespace scene
