// The player's side of booster spawning: the player's flags, fun types and jumps.
#include "boosters/player_score_booster_controller.h"

#include "levels/game_config.h"

namespace boosters {

// Answers, for the player's side, the questions that BoosterSpawner leaves to its virtual methods.
// The settings come from config.played and are matched by position, so their order must follow
// that of Configured.
BoosterSpawner::Configured PlayerScoreBoosterController::configured(const game_flow::GameConfig& config) const {
  const game_flow::GameConfig::Config& level = config.played;
  return {level.playerRing,
          level.playerFlySaw,
          level.playerFun,
          {level.playerFirstFunType, level.playerSecondFunType, level.playerThirdFunType}};
}

// Index 0 is the first type; funTypes returns the same order, so a copied array reads back
// unchanged.
void PlayerScoreBoosterController::copyFunTypes(const std::array<int, 3>& types) {
  playerFirstFunType = types[0];
  playerSecondFunType = types[1];
  playerThirdFunType = types[2];
}

std::array<int, 3> PlayerScoreBoosterController::funTypes() const {
  return {playerFirstFunType, playerSecondFunType, playerThirdFunType};
}

int PlayerScoreBoosterController::jumperPointIndex() const {
  const auto* player = playerManager.get();
  // Without a jumper the index reads 0, which a caller cannot tell from a real 0;
  // jumperCurrentPoint likewise falls back to the origin.
  return player != nullptr ? player->pointIndex : 0;
}

engine::Vector3 PlayerScoreBoosterController::jumperCurrentPoint() const {
  const auto* player = playerManager.get();
  return player != nullptr ? player->currentPoint : engine::Vector3(0.0f);
}

}  // namespace boosters
