// ThirdRingController: on the last ring's opening. The jumper falling through it sees its shown score rise
// by the 100 that the group's bonus has just added to its hidden score, once, on its own side.
#pragma once

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "jumpers/ai_manager.h"
#include "jumpers/player_manager.h"

namespace boosters {

class ThirdRingController : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  static constexpr int kShownBonus = 100;

  engine::Handle<jumpers::PlayerManager> playerManager;
  // The AI's jumper, so that the AI's pass shows on the AI's score rather than on the player's.
  engine::Handle<jumpers::AIManager> aiManager;
  bool isCounted = false;

  void Awake() override;
  void OnTriggerEnter(const engine::Collider& other) override;
};

}  // namespace boosters
