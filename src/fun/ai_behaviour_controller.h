// AIBehaviourController: the AI's decisions and its fun acts. At the start of a match it throws the dice for
// a crash on jump 3, 4 or 5 and for spoiling its booster; every frame it stops the AI's moves before a safe
// landing, or starts the failure move low in the fall of the planned jump; it also caps the AI's points per
// jump. When it catches one of its funny objects it performs the act, as the player does, with its own
// facings and its own end: straight back into its acrobatics.
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "fun/fun_performer.h"

namespace jumpers {
class AIManager;
class BodyRenderer;
}  // namespace jumpers

namespace fun {

class AIBehaviourController : public FunPerformer {
 public:
  using FunPerformer::FunPerformer;

  // Below this height above the landing point a falling AI with no planned crash starts no further move.
  static constexpr float kSafeStopHeight = 35.0f;
  // The planned crash starts "twist" this low in the fall, too late for the move to finish.
  static constexpr float kCrashHeight = 6.0f;
  // Near a booster (units, straight line) the AI starts no further move.
  static constexpr float kBoosterStopDistance = 20.0f;
  // The booster spoiler starts "twist" this far above the booster.
  static constexpr float kBoosterFailHeight = 8.0f;

  engine::Handle<engine::GameObject> jumpPoint;      // (scene) the AI's landing point; heights count from it
  engine::Handle<engine::GameObject> booster;        // written by the AI's booster spawner; absent when none
  engine::Handle<jumpers::AIManager> aiManager;      // (scene)
  engine::Handle<jumpers::BodyRenderer> aiRenderer;  // (scene)
  std::string aiDefaultMaterial;                     // (scene)
  int randomFunObject = 0;                           // which funny object (child 0, 1 or 2) the AI reaches for
  bool isBoosterFail = false;
  bool isGameFail = false;
  int failJumpIndex = 0;       // the 1-based jump of the planned crash: 3, 4 or 5
  bool failedAcrobat = false;  // a failure move has been started; at most one per match

  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Collider& other) override;
  const engine::CallTable& calls() const override;

  void ProcessBeforeTurning();
  void ProcesAfterFun(const std::string& _mode) override;
  void ProcesAfterFun() override;
  // The tutorial's fart lesson is the player's; the AI has nothing to do.
  void PlayFartAnimationForTutorial() {}

  int PickRandomFunnyObject() const;
  // The points the AI's moves may earn in jump `_jumpNumber` (1-based); `_min` does not enter it.
  static int LimitAlgo(int _min, int _max, int _jumpNumber);
  static int ToNearestTen(float _number);

  void CheckFailCondition();
  void FailAI();
  void CheckFunnyObject();
  void CheckBooster();
  void FailBooster();

 protected:
  jumpers::BodyRenderer* bodyRenderer() const override;
  const std::string& defaultMaterial() const override { return aiDefaultMaterial; }
  presentation::CameraScript* camera() const override;
  std::optional<float> facing(const FunType& type) const override { return type.aiFacing; }
  // The AI keeps whatever name it held for the twins' act, which therefore plays no sound.
  bool storesName(const FunType& type) const override { return type.tag != "Split"; }

 private:
  float HeightAboveJumpPoint() const;
  bool Falling() const;
  // The common end of the end step.
  void finish();
};

}  // namespace fun
