// A result panel's entrance.
#include "scene/match/panel_entrance.h"

#include <algorithm>

#include "engine/transform.h"
#include "engine/world.h"

namespace scene {
namespace {

// A little past full size, then back: the card lands rather than appears.
constexpr float kOvershoot = 1.06f;

}  // namespace

void PanelEntrance::OnEnable() {
  shownFor_ = 0.0f;
  transform().localScale = {0.0f, 0.0f, 1.0f};
}

void PanelEntrance::Update() {
  // Real time: the result may leave the world slowed or stopped.
  shownFor_ += gameObject().world().time.unscaledDeltaTime;
  const float t = grow > 0.0f ? std::clamp((shownFor_ - delay) / grow, 0.0f, 1.0f) : (shownFor_ >= delay ? 1.0f : 0.0f);
  const float eased = t * t * (3.0f - 2.0f * t);
  const float size = t < 1.0f ? eased * kOvershoot : 1.0f;
  transform().localScale = {size, size, 1.0f};
}

}  // namespace scene
