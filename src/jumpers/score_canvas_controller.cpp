// A score canvas riding one unit above its target.
#include "jumpers/score_canvas_controller.h"

namespace jumpers {

void ScoreCanvasController::Update() {
  if (const auto* followed = target.get()) {
    transform().setPosition(followed->transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f));
  }
}

}  // namespace jumpers
