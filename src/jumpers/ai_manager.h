// AIManager: the opponent's jumper ("Player (1)"). The player's twin without a finger: it starts a move at
// take-off and chains moves while its behaviour controller and its per-jump score allowance permit, then
// lands and hands the turn back, or fails the match when it lands in the body of a move.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"
#include "presentation/camera_script.h"

namespace jumpers {

class PlayerManager;

class AIManager : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Rigidbody> rb;                              // (scene)
  // (scene) the AI's decisions (jumpers/ai_decisions.h), made by the fun folder's behaviour controller
  engine::Handle<engine::Behaviour> aIBehaviourController;
  engine::Handle<PlayerManager> playerManager;  // (scene)
  bool aiTurn = false;
  // Launch strength handed along; also scales the AI's bounce off a flying saw.
  float force = 0.0f;
  engine::Handle<engine::GameObject> seeSaw;          // (scene) the same see-saw as the player's
  engine::Handle<engine::GameObject> brokenSeesaw;    // (scene)
  engine::Handle<engine::GameObject> targetRotation;  // (scene) the tilt the AI's landing gives
  engine::ObjectTemplate brokenFlySawPrefab;          // (scene)
  engine::Handle<engine::Animator> anim;              // (scene)
  engine::Handle<engine::GameObject> cameraStarter;   // (scene)
  engine::Handle<engine::GameObject> aiLimitor;       // (scene) follows half the AI's last peak height
  bool isFailed = false;
  bool canAcrobat = false;                                  // the AI may start further moves in this jump
  engine::Handle<presentation::CameraScript> cameraScript;  // (scene)
  engine::Handle<engine::GameObject> aiComboPanel;          // (scene) its children 0..6 are the badges
  int aiScore = 0;                                          // the shown score
  int aiHiddenScore = 0;                                    // the deciding score
  bool isGrounded = false;
  int pointIndex = 0;                                                 // hand-over landings so far
  std::vector<engine::Handle<engine::GameObject>> firstPointPattern;  // (scene) five height points
  engine::Vector3 currentPoint{0.0f};

  void Jump(float _force);
  void StartMatch(float _force);
  void StartNewAcrobat();
  // The planned failure: "twist" from its start, whatever move runs.
  void StartFailAcrobat();
  // Whether the allowance of this jump and the maximum leave room for one more move.
  bool CheckNextAcrobatPermission();
  // The points the AI's moves may earn in jump `_jumpNumber` (1-based): the five scored jumps share the
  // maximum 1 : 2 : 3 : 4 : 5, to the nearest ten; `_min` does not enter it.
  static int LimitAlgo(int _min, int _max, int _jumpNumber);
  static int ToNearestTen(float _number);
  void SetTurn();
  void StopRotattion();

  // --- animation events of the character clips ---
  void ExecuteJump();
  void AcrobatStarting();
  void AcrobatStarted();
  void EndAnimation();
  void FinishAnimation();
  void PauseAnimation();
  void Test();
  void ResetState();
  void UnlockJump();

  // --- engine hooks ---
  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnTriggerEnter(const engine::Collider& other) override;
  const engine::CallTable& calls() const override;

  // Read-only views of the private state, for the tests.
  bool starting() const { return isStarting; }
  bool finishing() const { return isFinishing; }
  bool rotating() const { return rotate; }
  int currentJumpScore() const { return jumpScore; }
  int nextComboIndex() const { return comboIndex; }
  int lastAcrobatIndex() const { return previousAcrobatIndex; }
  float peakHeight() const { return maxHeight; }

 private:
  void HandOver();
  void FailLanding();

  bool rotate = false;
  float currentTime = -5.0f;  // game time of the last completed move
  int comboIndex = 1;
  bool isFinishing = false;
  int previousAcrobatIndex = 0;
  float maxHeight = 0.0f;  // the height at which the AI last passed its peak
  bool isStarting = false;
  int jumpScore = 0;  // move points of the current jump; reset at each hand-over
};

}  // namespace jumpers
