// PlayerScoreBoosterController: the player's booster spawner, on the player's jumper. From the player's
// fifth jump it creates the booster that the level gives the player: rings, the fly saw or funny objects.
#pragma once

#include "boosters/booster_spawner.h"
#include "jumpers/player_manager.h"

namespace boosters {

class PlayerScoreBoosterController : public BoosterSpawner {
 public:
  using BoosterSpawner::BoosterSpawner;

  engine::Handle<jumpers::PlayerManager> playerManager;  // (scene)
  int playerFirstFunType = 0;
  int playerSecondFunType = 0;
  int playerThirdFunType = 0;

 protected:
  Configured configured(const game_flow::GameConfig& config) const override;
  void copyFunTypes(const std::array<int, 3>& types) override;
  std::array<int, 3> funTypes() const override;
  int jumperPointIndex() const override;
  engine::Vector3 jumperCurrentPoint() const override;
  const char* side() const override { return "player"; }
};

}  // namespace boosters
