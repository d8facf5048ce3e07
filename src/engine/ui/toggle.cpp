// Toggles: the state, its checkmark and its report.
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
  const bool changed = on != isOn_;
  isOn_ = on;
  showGraphic();
  if (changed) onValueChanged.invoke(isOn_);
}

// The scene builder wires the checkmark after adding the toggle, so its first frame shows the state.
void Toggle::Start() { showGraphic(); }

void Toggle::showGraphic() {
  if (Image* checkmark = graphic.get()) checkmark->setEnabled(isOn_);
}

}  // namespace engine
