// AIBehaviourController: the AI's decisions and its fun acts. At the start of a match it throws the dice for
// a crash from jump 3, 4 or 5 on and for spoiling its booster; every frame it stops the AI's moves before a
// safe landing, or, on the jump it takes its risk, starts the failure move low in the fall. The AI's jumper
// caps its points per jump (AIManager::LimitAlgo) and asks these decisions whether the booster is spoiled
// (jumpers/ai_decisions.h). When it catches one of its funny objects it performs the act, as the player
// does, with its own facings and its own end: straight back into its acrobatics.
//
// The crash and the spoiled saw are the game's gift to a player who is outflown: either ends the match as
// the player's win. A gift that came whether or not the player played would pay a player who put the phone
// down, so the AI takes those risks only when pressed: on a jump that answers a player's jump with a move
// completed or a funny object caught in it (PlayerManager::jumpPlays). Unpressed, the AI flies safely; a
// planned crash then waits for the first pressed jump from the planned one on, so a player who plays keeps
// the whole chance the level's odds give, and one who sits a jump out only puts it off. The weighing:
// - "only when the player is ahead" would take the gift from the very player it is for, the one behind;
// - "once the player has played at all" would still pay a player who tapped once and put the phone down;
// - "pressed on this jump" asks for play right before the risk, which every playing player gives anyway.
// Every jump but the risked one keeps the 35-unit stop, in a match with a planned crash too: without it a
// move started low in the fall could land the AI in its body, a crash that nobody pressed for.
// A spoiled ring is not held back: it costs the AI the ring's bonus and hands the player nothing.
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "fun/fun_performer.h"
#include "jumpers/ai_decisions.h"

namespace jumpers {
class AIManager;
class BodyRenderer;
}  // namespace jumpers

namespace fun {

class AIBehaviourController : public FunPerformer, public jumpers::AIDecisions {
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
  bool spoilsItsBooster() const override { return isBoosterFail; }
  bool isGameFail = false;
  int failJumpIndex = 0;       // the first 1-based jump the planned crash may come on: 3, 4 or 5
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

  // Whether the player's last jump holds a move completed or a funny object caught; false with no player.
  bool Pressed() const;
  // Whether this jump is the one of the planned crash: planned, not yet started, from the planned jump on,
  // and pressed. On every other jump the AI lands safely.
  bool RisksThisJump() const;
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
