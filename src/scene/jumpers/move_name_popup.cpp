// The move name's pop, rise and fade.
#include "scene/jumpers/move_name_popup.h"

#include "engine/ui/image.h"
#include "engine/world.h"
#include "jumpers/move_catalogue.h"
#include "scene/parts/pop_and_fade.h"
#include "scene/parts/screen_pin.h"

namespace scene {
namespace {

// A quicker, smaller pop than a score's: the name is read, not celebrated.
constexpr PopAndFade kLife{0.15f, 0.3f, 1.15f};

}  // namespace

// Watches the animator's state name, restarts the clock when it changes to a move's name, then
// draws the card for its present age. A change to a state that is no move leaves a name already up
// to fade out.
void MoveNamePopup::LateUpdate() {
  const engine::Animator* animator = jumper.get();
  engine::Text* label = words.get();
  if (animator == nullptr || label == nullptr) return;
  const std::string& state = animator->currentStateName();
  // Compares names only, so a move that restarts without another state in between does not pop
  // again.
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

  // Runs from 0 to just under 1; seconds is above 0 here, or nothing would show. At half life a
  // rise of 60 lifts the card by 30.
  const float life = age_ / seconds;
  const float size = kLife.size(life);
  transform().localScale = {size, size, 1.0f};
  const float alpha = kLife.alpha(life);
  label->color = {textColor.r, textColor.g, textColor.b, textColor.a * alpha};
  if (card != nullptr) card->color = {cardColor.r, cardColor.g, cardColor.b, cardColor.a * alpha};
  if (auto* pin = gameObject().getComponent<ScreenPin>()) pin->lift = {across, rise * life};
}

}  // namespace scene
