// PlayerFunController: the player's funny objects. Once the spawner has hung the group above the player it
// slows the world and zooms out as the player comes near, lets a held finger reach for an object ("catch"),
// performs the act the caught object's tag selects, and hands the match back to the player's jumper when
// the act ends, sending it up to the height it was heading for. Once per match; then it switches itself off.
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "fun/fun_performer.h"

namespace jumpers {
class PlayerManager;
class BodyRenderer;
}  // namespace jumpers
namespace presentation {
class CameraScript;
}

namespace fun {

class PlayerFunController : public FunPerformer {
 public:
  using FunPerformer::FunPerformer;

  // Nearer than this (units, straight line) to the group, the world slows and the camera widens.
  static constexpr float kDetectDistance = 25.0f;
  static constexpr float kDetectZoom = 75.0f;
  static constexpr float kSlowTime = 0.3f;
  static constexpr int kBonus = 100;
  // The level on which the tutorial praises a catch, and the one whose fart lesson it binds.
  static constexpr int kTutorialLevel = 2;

  engine::Handle<engine::GameObject> successText;              // (scene)
  engine::Handle<jumpers::BodyRenderer> playerRenderer;        // (scene)
  engine::Handle<jumpers::PlayerManager> playerManager;        // (scene)
  std::string playerDefaultMaterial;                           // (scene)
  engine::Handle<presentation::CameraScript> cameraScript;     // (scene)
  engine::Handle<engine::GameObject> tutorial3;                // (scene) the tutorial's hint to catch
  engine::Handle<engine::GameObject> animationProgressCanvas;  // (scene)
  engine::Handle<engine::GameObject> glassPosition;            // (scene) nothing reads it
  engine::Handle<engine::GameObject> funObjects;               // the group, once found
  engine::Vector3 curretJumpPoint{0.0f};
  bool isDetected = false;

  void Update() override;
  void OnTriggerEnter(const engine::Collider& other) override;
  const engine::CallTable& calls() const override;

  void ProcessBeforeTurning();
  void ProcesAfterFun(const std::string& _mode) override;
  void ProcesAfterFun() override;
  void ResumeJump();
  float CalculateJumpForce() const;
  void PlayFartAnimationForTutorial();

 protected:
  jumpers::BodyRenderer* bodyRenderer() const override;
  const std::string& defaultMaterial() const override { return playerDefaultMaterial; }
  presentation::CameraScript* camera() const override;
  std::optional<float> facing(const FunType& type) const override { return type.playerFacing; }

 private:
  // The common end of the end step, after the state it plays.
  void finish();
  // The catch lesson holds the world still with its marker up, waiting for the player's tap.
  bool catchLessonWaits() const;
};

}  // namespace fun
