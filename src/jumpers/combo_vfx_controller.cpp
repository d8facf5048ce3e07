// A combo badge releasing its floating score label.
#include "jumpers/combo_vfx_controller.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace jumpers {

// Turns the end of a badge's animation into a floating score: the table exposes DeactiveCombo by
// name, and that method takes both the amount and the colour from the badge's sibling index.
const engine::CallTable& ComboVFXController::calls() const {
  static const auto table = engine::CallTable::of<ComboVFXController>({
      {"DeactiveCombo", &ComboVFXController::DeactiveCombo},
  });
  return table;
}

void ComboVFXController::DeactiveCombo() {
  const int place = transform().siblingIndex();
  if (auto* label = scoreText.get()) {
    auto* rect = label->gameObject().getComponent<engine::UiRect>();
    const auto* start = startPosition.get();
    const engine::Camera* camera = engine::Camera::main();
    if (rect != nullptr && start != nullptr && camera != nullptr) {
      const engine::Vector3 onScreen = camera->worldToScreenPoint(start->transform().position());
      rect->setPosition({onScreen.x, onScreen.y});
    }
    // The first badge, place 0, shows 10; the third, place 2, shows 30.
    label->text = std::to_string(10 * place + 10);
    // A place beyond the list leaves the label's colour as it was.
    if (place >= 0 && place < static_cast<int>(scoreTextColors.size()))
      label->color = scoreTextColors[static_cast<size_t>(place)];
    label->gameObject().setActive(true);
  }
  gameObject().setActive(false);
}

}  // namespace jumpers
