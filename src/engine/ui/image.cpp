// Images: the fill amount's range and sizing to the picture.
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/pictures.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  const Picture* picture = Pictures::find(sprite);
  auto* rect = gameObject().getComponent<UiRect>();
  if (!picture || !rect) {
    // When both are missing, the log names only the picture; either way the anchors and size stay
    // as they were.
    Log::debug("Image on \"" + gameObject().name + "\" cannot take a native size: " +
               (picture ? "it has no UiRect" : "no picture named \"" + sprite + "\""));
    return;
  }
  // Both anchors meet at anchorMin, so a stretched piece stops following its parent's size and
  // sizeDelta alone sets its extent.
  rect->anchorMax = rect->anchorMin;
  rect->sizeDelta = {static_cast<float>(picture->width), static_cast<float>(picture->height)};
}

}  // namespace engine
