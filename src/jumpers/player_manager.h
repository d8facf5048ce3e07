// PlayerManager: the player's jumper ("Player"). Takes off to the height point of each jump, hands the turn
// to the AI at a clean landing and fails the match at a landing in the body of a move; in the air it turns
// the held finger into acrobatic moves, scores them as combos and drives the move progress bar.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "presentation/camera_script.h"

namespace jumpers {

class AIManager;

class PlayerManager : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // Transforms of the scene are held through their objects. (scene) marks what only the scene sets.
  engine::Handle<engine::GameObject> successText;  // (scene) a tutorial step's success message
  engine::Handle<engine::Rigidbody> rb;            // (scene)
  engine::Handle<engine::Animator> anim;           // (scene)
  // Launch strength handed along with the turn; the launch itself aims at the height point.
  float force = 0.0f;
  engine::Handle<AIManager> aIManager;                      // (scene)
  engine::Handle<engine::GameObject> cameraStarter;         // (scene) hidden at a failed landing
  engine::ObjectTemplate brokenFlySawPrefab;                // (scene) shown where the saw hit
  engine::Handle<engine::GameObject> funnyObjects;          // (scene) reference point of the approach slow-down
  bool playerTurn = false;                                  // from 0.5 s after take-off until the landing
  engine::Handle<engine::GameObject> seeSaw;                // (scene) the intact see-saw, with its shape
  engine::Handle<engine::GameObject> brokenSeesaw;          // (scene) hidden until a failed landing
  engine::Handle<engine::GameObject> targetRotation;        // (scene) the tilt the player's landing gives
  engine::Handle<engine::GameObject> tutorial1;             // (scene) tutorial prompts, with animators
  engine::Handle<engine::GameObject> tutorial2;             // (scene)
  engine::Handle<presentation::CameraScript> cameraScript;  // (scene)
  engine::Handle<engine::GameObject> playerComboPanel;      // (scene) its children 0..6 are the combo badges
  int playerScore = 0;                                      // the shown score
  bool isGrounded = false;
  bool isStarting = false;                         // a move is in its opening phase
  bool isFailed = false;                           // saw hit or failed landing; never cleared within a match
  bool isSlowed = false;                           // slowed approach: moves play at half speed
  engine::Handle<engine::Text> impactCounterText;  // (scene)
  bool isFun = false;                              // a fun transformation is under way
  int pointIndex = 0;                              // hand-over landings so far; picks the height point of the next jump
  std::vector<engine::Handle<engine::GameObject>> firstPointPattern;  // (scene) at least five height points
  engine::Vector3 currentPoint{0.0f};                                 // the height point of this jump
  engine::Handle<engine::GameObject> animationProgressCanvas;         // (scene) holder of the move bar
  engine::Handle<engine::Image> animationBarImage;                    // (scene) the move progress bar
  int playerHiddenScore = 0;                                          // the deciding score
  // What the player played in its current jump, or in its last one while the AI flies: moves completed and
  // funny objects caught (rings passed are not counted: keeping still passes them). The AI takes the risks
  // that can hand the player the match only on a jump that answers one of these (fun/ai_behaviour_controller).
  int jumpPlays = 0;
  float allVelocity = 0.0f;                          // push of the approach slow-down, read by the fun buttons
  engine::Handle<engine::GameObject> funController;  // (scene) the fun-button panel

  // --- the jump and turn cycle ---
  void Jump(float _force);
  void StartMatch(float _force);
  void ExecuteJump();
  void SetTurn();
  void StopRotattion();
  void PlayerFailed();
  void CheckDistance();
  void DoSlowMotion();
  void StopGameTime();
  void PreTransitionProcess();

  // --- acrobatics ---
  void StartNewAcrobat();
  void AcrobatStarting();
  void AcrobatStarted();
  void EndAnimation();
  void FinishAnimation();
  void PauseAnimation();
  void Test();
  void ResetState();
  void UnlockJump();
  void CheckTutorial();
  void Undo();

  // --- engine hooks ---
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  const engine::CallTable& calls() const override;

  // Read-only views of the private move state, for the autoplayer and the tests.
  bool touching() const { return isTouching; }
  bool acrobating() const { return isAcrobating; }
  bool finishing() const { return isFinishing; }
  bool rotating() const { return rotate; }
  int nextComboIndex() const { return comboIndex; }
  int lastAcrobatIndex() const { return previousAcrobatIndex; }
  int impacts() const { return impactCounter; }

 private:
  void HandOver();
  void FailLanding();

  bool rotate = false;
  bool isTouching = false;
  float currentTime = 0.0f;  // game time of the last completed move
  int comboIndex = 1;        // the next combo badge
  bool isFinishing = false;  // a move is in its closing phase
  int previousAcrobatIndex = 0;
  bool isAcrobating = false;
  int impactCounter = 0;  // see-saw contacts during the player's turns
  bool inFunArea = false;
};

}  // namespace jumpers
