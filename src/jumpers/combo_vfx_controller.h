// ComboVFXController: one combo badge of a jumper. When the badge's own animation ends it releases its
// floating score label (worth 10 x (its place among the badges + 1)) at the jumper and hides itself.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_painter.h"

namespace jumpers {

class ComboVFXController : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::GameObject> startPosition;  // (scene) world point where the label's flight starts
  engine::Handle<engine::Text> scoreText;            // (scene) this badge's floating label
  std::vector<engine::Color> scoreTextColors;        // (scene) label colour by badge place, seven or more

  // The badge animation's closing event.
  void DeactiveCombo();

  const engine::CallTable& calls() const override;
};

}  // namespace jumpers
