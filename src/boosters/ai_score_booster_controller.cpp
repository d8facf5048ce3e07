// The AI's side of booster spawning: the AI's flags, fun types and jumps, and the hand-over of the booster.
#include "boosters/ai_score_booster_controller.h"

#include "levels/game_config.h"
#include "vocabulary/scene_names.h"

namespace boosters {

BoosterSpawner::Configured AIScoreBoosterController::configured(const game_flow::GameConfig& config) const {
  const game_flow::GameConfig::Config& level = config.played;
  return {level.aiRing,
          level.aiFlySaw,
          level.aiFun,
          {level.aiFirstFunType, level.aiSecondFunType, level.aiThirdFunType}};
}

void AIScoreBoosterController::copyFunTypes(const std::array<int, 3>& types) {
  aiFirstFunType = types[0];
  aiSecondFunType = types[1];
  aiThirdFunType = types[2];
}

std::array<int, 3> AIScoreBoosterController::funTypes() const { return {aiFirstFunType, aiSecondFunType, aiThirdFunType}; }

int AIScoreBoosterController::jumperPointIndex() const {
  const auto* ai = aiManager.get();
  return ai != nullptr ? ai->pointIndex : 0;
}

engine::Vector3 AIScoreBoosterController::jumperCurrentPoint() const {
  const auto* ai = aiManager.get();
  return ai != nullptr ? ai->currentPoint : engine::Vector3(0.0f);
}

void AIScoreBoosterController::spawned(engine::GameObject& booster) {
  // The saw's board faces the AI's way across the see-saw.
  if (booster.name == names::kFlySaw) booster.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  if (auto* decisions = behaviourController.get()) {
    decisions->booster = booster;
    decisions->setEnabled(true);
  }
}

}  // namespace boosters
