// A combo badge releasing its floating score label.
#include "jumpers/combo_vfx_controller.h"

#include "jumpers/score_vfx_controller.h"

namespace jumpers {

// "DeactiveCombo" is looked up by this string, so renaming the method must leave the key
// unchanged.
const engine::CallTable& ComboVFXController::calls() const {
  static const auto table = engine::CallTable::of<ComboVFXController>({
      {"DeactiveCombo", &ComboVFXController::DeactiveCombo},
  });
  return table;
}

// The badge's sibling index sets both colour and worth: place 2 releases a label worth 30. A place
// beyond the colour list keeps the label's own colour, and a missing label still lets the badge
// hide.
void ComboVFXController::DeactiveCombo() {
  const int place = transform().siblingIndex();
  if (auto* label = scoreText.get()) {
    const engine::Color color = place >= 0 && place < static_cast<int>(scoreTextColors.size())
                                    ? scoreTextColors[static_cast<size_t>(place)]
                                    : label->color;
    const auto* start = startPosition.get();
    releaseScoreLabel(*label, start != nullptr ? &start->transform() : nullptr, 10 * place + 10, color);
  }
  gameObject().setActive(false);
}

}  // namespace jumpers
