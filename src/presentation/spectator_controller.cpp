// The crowd's idle changes: cheer, clap or wave, chosen anew a moment after each change is launched.
#include "presentation/spectator_controller.h"

#include "engine/random.h"

namespace presentation {

const engine::CallTable& SpectatorController::calls() const {
  static const auto table = engine::CallTable::of<SpectatorController>({
      {"LaunchNewSpect", &SpectatorController::LaunchNewSpect},
      {"StartNewSpect", &SpectatorController::StartNewSpect},
  });
  return table;
}

void SpectatorController::Start() {
  if (auto* animator = anim.get()) animator->SetTrigger("spec1");
  LaunchNewSpect();
}

void SpectatorController::LaunchNewSpect() {
  // A touch slower than the clips' own pace, so neighbours drift out of step.
  if (auto* animator = anim.get()) animator->speed = 0.9f;
  Invoke("StartNewSpect", engine::Random::range(1.0f, 3.0f));
}

void SpectatorController::StartNewSpect() {
  auto* animator = anim.get();
  if (!animator) return;
  switch (engine::Random::range(1, 4)) {
    case 1:
      animator->SetTrigger("spec1");
      break;
    case 2:
      animator->SetTrigger("spec2");
      break;
    default:
      animator->SetTrigger("spec3");
      break;
  }
}

}  // namespace presentation
