// Reading and lowering the render scale in the settings store.
#include "app/render_scale.h"

#include <algorithm>

#include "vocabulary/settings_keys.h"

namespace app {

float renderScale() {
  const int chosen = keys::read(keys::RENDER_SCALE);
  // Zero in RENDER_SCALE means no choice by the player, so the automatic scale decides.
  const int percent = chosen != 0 ? chosen : keys::read(keys::AUTO_RENDER_SCALE);
  return static_cast<float>(std::clamp(percent, kSmallestRenderScale, 100)) / 100.0f;
}

bool lowerAutomaticRenderScale() {
  // A scale the player set is left alone, however slow the frames.
  if (keys::read(keys::RENDER_SCALE) != 0) return false;
  const int now = keys::read(keys::AUTO_RENDER_SCALE);
  // From 100 this gives 75, then 50; there the floor makes lower equal now and nothing is written.
  const int lower = std::max(kSmallestRenderScale, now - kRenderScaleStep);
  if (lower == now) return false;
  keys::write(keys::AUTO_RENDER_SCALE, lower);
  return true;
}

}  // namespace app
