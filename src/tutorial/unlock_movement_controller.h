// UnlockMovementController: the showcase character on the unlock panel. It performs the item the level has
// just unlocked, over and over: it jumps up to a fixed height, hangs there and plays the unlocked move or
// fun act (silently, without turning to the camera), or it bounces on the air board, or it hides and lets
// the magical circle show at half size. It looks the item up itself from the level and the unlock list.
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "fun/fun_performer.h"

namespace jumpers {
class BodyRenderer;
}

namespace tutorial {

class UnlockMovementController : public fun::FunPerformer {
 public:
  using FunPerformer::FunPerformer;

  // Nearer to the jump point than this (units, or anywhere above it), the character has reached the top.
  static constexpr float kTopReach = 0.5f;
  // "Air Board": the character starts this much higher and the jump point this much higher, so the board,
  // hung this far below the jump point, is under the character's feet and it falls onto it.
  static constexpr float kBoardCharacterLift = 2.5f;
  static constexpr float kBoardJumpPointLift = 1.0f;
  static constexpr float kBoardBelowJumpPoint = 2.0f;
  // "Magical Circle": the ring group at half its size, so all of it fits the panel's clear middle.
  static constexpr float kCircleScale = 0.5f;
  // The resting facing after a move: towards the camera.
  static constexpr float kFacingYaw = 180.0f;
  // The dances that are seen side on: Skeleton, Velmo and Zorvel Kast turn to this first.
  static constexpr float kSideOnYaw = 90.0f;

  engine::Handle<engine::GameObject> jumpPoint;          // (scene) the height jumped to; parent of circle and board
  float jumpForce = 0.0f;                                // (scene) nothing reads it: the jump point sets the height
  engine::Handle<jumpers::BodyRenderer> playerRenderer;  // (scene) the character's body
  std::string playerDefaultMaterial;                     // (scene) the body's look, put back after an act
  engine::ObjectTemplate ringsPrefab;                    // (scene) shown for "Magical Circle"
  engine::ObjectTemplate flySawPrefab;                   // (scene) the board shown for "Air Board"
  bool isUnlockedAnimationPlayed = false;                // the showcase has started in this flight
  bool isJumped = false;                                 // a jump has started and the body has not been reset

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  const engine::CallTable& calls() const override;

  // The character clips' events: the launch, the body given back to gravity, the facing after a move, and
  // the ones the showcase has nothing to do for.
  void UnlockJump();
  void ResetState();
  void FinishAnimation();
  void ExecuteJump() {}
  void AcrobatStarting() {}
  void AcrobatStarted() {}
  void EndAnimation() {}
  void PauseAnimation() {}
  void Test() {}
  // The acts' clips send a jumper back up; the showcase stays hanging where its act began.
  void ResumeJump() {}

  void StartUnlockedAnimation();
  float CalculateJump() const;
  void FillAnimationsHashMap();
  void DisplayUnlockedMovement();
  void SpawnRing();
  void SpawnAirboard();

  void ProcesAfterFun(const std::string& _mode) override;
  void ProcesAfterFun() override;

  // Past the end of the list (or without a director) the showcase shows nothing at all.
  bool isPastTheList() const { return pastTheList_; }

 protected:
  jumpers::BodyRenderer* bodyRenderer() const override;
  const std::string& defaultMaterial() const override { return playerDefaultMaterial; }
  presentation::CameraScript* camera() const override { return nullptr; }
  std::optional<float> facing(const fun::FunType& /*type*/) const override { return std::nullopt; }
  bool heard() const override { return false; }
  float penguinYaw() const override { return 0.0f; }

 private:
  // What both end steps share: the clip back in scaled time, the act's props gone, the pee hidden and the
  // body shown again.
  void clearAct();

  // The item shown, looked up before the first frame: entry "LEVEL" of the director's unlock list.
  std::string item_;
  bool pastTheList_ = false;
};

}  // namespace tutorial
