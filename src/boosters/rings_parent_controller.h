// RingsParentController: the ring group's own behaviour. A jumper seen above the group slows the world and
// zooms the camera out; the group counts the jumper's passes through its rings, pops a score popup at each,
// and on the third gives the passing side its 100-point bonus; a broken ring turns the next pass into the
// group's end without a bonus.
#pragma once

#include <optional>

#include "boosters/booster_links.h"
#include "engine/behaviour.h"
#include "engine/physics/physics.h"
#include "engine/world.h"

namespace boosters {

class RingsParentController : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // Units straight up from the group in which an approaching jumper is seen.
  static constexpr float kApproachRay = 15.0f;
  // The counted pass that earns the bonus, and the bonus.
  static constexpr int kBonusPass = 3;
  static constexpr int kBonus = 100;
  // Seconds of scaled time the group stays after its end, for the effects to finish.
  static constexpr float kEndDelay = 1.0f;

  engine::ObjectTemplate ringVFXPrefab;  // (scene) the burst at each counted pass
  engine::Handle<engine::Rigidbody> playerRB;
  engine::Handle<jumpers::PlayerManager> playerManager;
  engine::Handle<engine::Animator> playerAnim;
  engine::Handle<jumpers::AIManager> aIManager;
  std::optional<engine::RaycastHit> objectHit;
  bool isSlowDown = false;
  int impactCounter = 0;
  bool isEnded = false;  // the bonus was given or a broken ring ended the group

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(const engine::Collider& other) override;
  void StopSlowMotion();

 private:
  PlayerLookup player() const { return {playerManager, playerRB, playerAnim}; }
  void popUp(const engine::Collider& other, int panelChild, std::string_view state);
};

}  // namespace boosters
