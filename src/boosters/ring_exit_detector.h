// RingExitDetector: the volume under a ring group's rings. The player seen above it slows the world and
// holds the camera; once anything has left the volume, the group ends four seconds of scaled time later,
// whether or not it gave a bonus.
#pragma once

#include <optional>

#include "boosters/booster_links.h"
#include "engine/behaviour.h"
#include "engine/routine.h"

namespace boosters {

class RingExitDetector : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // Units straight up from the detector in which the player is seen.
  static constexpr float kApproachRay = 12.0f;
  // Seconds of scaled time from leaving the volume to the group's end, and the group's last second.
  static constexpr float kExitWait = 4.0f;
  static constexpr float kEndDelay = 1.0f;
  // The physics step at full speed, seconds.
  static constexpr float kStepAtFullSpeed = 0.02f;

  float slowDownFactor = 0.05f;
  float slowDownLenght = 4.0f;
  engine::Handle<engine::Rigidbody> playerRB;
  engine::Handle<jumpers::PlayerManager> playerManager;
  engine::Handle<engine::Animator> playerAnim;
  std::optional<engine::RaycastHit> objectHit;
  bool isExited = false;
  bool isSlowDown = false;

  void Awake() override;
  void Update() override;
  void OnTriggerExit(const engine::Collider& other) override;
  engine::Routine StartTimer();
  // For the scene: a deeper slow motion than the director's, and back.
  void DoSlowMotion();
  void ResetTime();

 private:
  PlayerLookup player() const { return {playerManager, playerRB, playerAnim}; }
};

}  // namespace boosters
