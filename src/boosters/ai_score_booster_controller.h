// AIScoreBoosterController: the AI's booster spawner, on the AI's jumper. It creates the AI's booster as the
// player's twin does, turns the AI's fly saw round to face it, and hands each booster to the AI's
// behaviour controller, which decides whether the AI passes it or spoils it.
#pragma once

#include "boosters/booster_spawner.h"
#include "fun/ai_behaviour_controller.h"
#include "jumpers/ai_manager.h"

namespace boosters {

class AIScoreBoosterController : public BoosterSpawner {
 public:
  using BoosterSpawner::BoosterSpawner;

  engine::Handle<jumpers::AIManager> aiManager;                    // (scene)
  engine::Handle<fun::AIBehaviourController> behaviourController;  // (scene)
  int aiFirstFunType = 0;
  int aiSecondFunType = 0;
  int aiThirdFunType = 0;

 protected:
  Configured configured(const game_flow::GameConfig& config) const override;
  void copyFunTypes(const std::array<int, 3>& types) override;
  std::array<int, 3> funTypes() const override;
  int jumperPointIndex() const override;
  engine::Vector3 jumperCurrentPoint() const override;
  void spawned(engine::GameObject& booster) override;
  const char* side() const override { return "AI"; }
};

}  // namespace boosters
