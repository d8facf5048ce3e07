// The AI's decisions: the dice of the match, the guard over each jump's landing (a safe one unless it takes
// its pressed risk), the booster guard; and its catch and act.
#include "fun/ai_behaviour_controller.h"

#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "jumpers/ai_manager.h"
#include "jumpers/body_renderer.h"
#include "jumpers/move_catalogue.h"
#include "jumpers/player_manager.h"
#include "levels/game_config.h"
#include "presentation/camera_script.h"
#include "vocabulary/scene_names.h"

namespace fun {
namespace {

using boosters::names::kFlySaw;
using boosters::names::kFunnyObject;
using boosters::names::kFunnyObjects;
using boosters::names::kRings;

// The planned crash may come from one of these jumps on (the upper bound excluded), once pressed.
constexpr int kFirstCrashJump = 3;
constexpr int kPastLastCrashJump = 6;
// The AI reaches for its funny object once the object is this little above it (units).
constexpr float kCatchHeight = 6.0f;
constexpr int kBonus = 100;
// The AI faces the camera squarely while its act starts, and rests facing the player.
constexpr float kActYaw = 90.0f;
constexpr float kRestingYaw = -90.0f;
// The second end call of a twice-played act asks for this state, spelled as the AI always has; no state
// of the character has the name, so the act's own clip runs out into "Idle".
constexpr const char* kSecondDoubleState = "idle";

bool matchStarted() {
  const auto* director = game_flow::GameManager::instance.get();
  return director != nullptr && director->isStarted;
}

}  // namespace

int AIBehaviourController::PickRandomFunnyObject() const { return engine::Random::range(0, 3); }

const engine::CallTable& AIBehaviourController::calls() const {
  static const auto table = engine::CallTable::of<AIBehaviourController>({
      {"ProcesAfterFun", &AIBehaviourController::endStepCalled},
      {"DisplayFartSmoke", &AIBehaviourController::DisplayFartSmoke},
      {"PlayFartAnimationForTutorial", &AIBehaviourController::PlayFartAnimationForTutorial},
  });
  return table;
}

jumpers::BodyRenderer* AIBehaviourController::bodyRenderer() const { return aiRenderer.get(); }

presentation::CameraScript* AIBehaviourController::camera() const {
  const auto* ai = aiManager.get();
  return ai != nullptr ? ai->cameraScript.get() : nullptr;
}

void AIBehaviourController::Start() {
  FunPerformer::Start();
  randomFunObject = PickRandomFunnyObject();

  // Without a level configuration (a fixture scene) the AI never crashes and has no booster.
  const auto* config = game_flow::GameConfig::instance.get();
  const float failPossibility = config != nullptr ? config->aiFailOdds() : 0.0f;
  if (engine::Random::value() < failPossibility) {
    failJumpIndex = engine::Random::range(kFirstCrashJump, kPastLastCrashJump);
    isGameFail = true;
  }
  // Each later booster setting replaces the earlier one: a level gives the AI one booster kind.
  const float draw = engine::Random::value();
  float threshold = 1.0f;
  if (config != nullptr) {
    if (config->played.aiRing == 1) threshold = 1.0f - config->aiRingSuccessOdds();
    if (config->played.aiFlySaw == 1) threshold = 1.0f - config->aiFlySawSuccessOdds();
    if (config->played.aiFun == 1) threshold = 1.0f - config->aiFunOdds();
  }
  isBoosterFail = draw < threshold;
}

void AIBehaviourController::Update() {
  if (RisksThisJump()) {
    FailAI();
  } else {
    CheckFailCondition();
  }

  const auto* placed = booster.get();
  if (placed == nullptr) return;
  if (!isBoosterFail) {
    if (placed->name == kFunnyObjects) {
      CheckFunnyObject();
    } else {
      CheckBooster();
    }
  } else if (placed->name == kRings) {
    FailBooster();
  } else if (placed->name == kFlySaw) {
    // A spoiled saw fails the AI's landing, so unpressed the AI lands on the board as if its dice said pass.
    if (Pressed()) {
      FailBooster();
    } else {
      CheckBooster();
    }
  }
}

bool AIBehaviourController::Pressed() const {
  const auto* ai = aiManager.get();
  const auto* player = ai != nullptr ? ai->playerManager.get() : nullptr;
  return player != nullptr && player->jumpPlays > 0;
}

bool AIBehaviourController::RisksThisJump() const {
  const auto* ai = aiManager.get();
  return isGameFail && !failedAcrobat && ai != nullptr && ai->pointIndex + 1 >= failJumpIndex && Pressed();
}

float AIBehaviourController::HeightAboveJumpPoint() const {
  const auto* point = jumpPoint.get();
  const float base = point != nullptr ? point->transform().position().y : 0.0f;
  return transform().position().y - base;
}

bool AIBehaviourController::Falling() const { return rb->velocity().y < 0.0f; }

void AIBehaviourController::CheckFailCondition() {
  auto* ai = aiManager.get();
  if (ai == nullptr) return;
  if (Falling() && matchStarted() && ai->aiTurn && HeightAboveJumpPoint() < kSafeStopHeight) ai->canAcrobat = false;
}

void AIBehaviourController::FailAI() {
  auto* ai = aiManager.get();
  if (ai == nullptr || !RisksThisJump()) return;
  if (HeightAboveJumpPoint() < kCrashHeight && Falling() && ai->aiTurn) {
    failedAcrobat = true;
    ai->StartFailAcrobat();
  }
}

void AIBehaviourController::CheckFunnyObject() {
  auto* ai = aiManager.get();
  const auto* group = booster.get();
  if (ai == nullptr || group == nullptr) return;
  const engine::Vector3 here = transform().position();
  if (glm::distance(here, group->transform().position()) < kBoosterStopDistance) ai->canAcrobat = false;
  const engine::Transform* chosen = group->transform().child(randomFunObject);
  if (chosen != nullptr && chosen->position().y - here.y < kCatchHeight) ai->anim->Play(jumpers::states::kCatch);
}

void AIBehaviourController::CheckBooster() {
  auto* ai = aiManager.get();
  const auto* placed = booster.get();
  if (ai == nullptr || placed == nullptr) return;
  if (glm::distance(transform().position(), placed->transform().position()) < kBoosterStopDistance)
    ai->canAcrobat = false;
}

void AIBehaviourController::FailBooster() {
  auto* ai = aiManager.get();
  const auto* placed = booster.get();
  if (ai == nullptr || placed == nullptr || failedAcrobat) return;
  if (transform().position().y - placed->transform().position().y < kBoosterFailHeight && Falling() && ai->aiTurn) {
    failedAcrobat = true;
    ai->StartFailAcrobat();
  }
}

void AIBehaviourController::OnTriggerEnter(const engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (entered.name == kFunnyObjects) {
    passGroup(entered);
    if (auto* ai = aiManager.get()) ai->setEnabled(true);
    return;
  }
  if (entered.name != kFunnyObject || !firstCatch()) return;
  ProcessBeforeTurning();
  if (!performTag(entered.tag)) {
    // A funny object without a fun tag would leave the AI waiting for an end that never comes.
    engine::Log::debug("A funny object tagged \"" + entered.tag + "\" has no fun act; the AI plays on");
    ProcesAfterFun();
  }
}

void AIBehaviourController::ProcessBeforeTurning() {
  if (auto* ai = aiManager.get()) ai->aiHiddenScore += kBonus;
  showBonus(kBonus);
  if (auto* shown = xPoint.get()) shown->setActive(true);
  if (auto* body = rb.get()) body->isKinematic = false;
  RotatePlayerToCamera(transform(), kActYaw);
  engine::GameObject* group = booster.get();
  booster = nullptr;
  beginAct(group);
}

void AIBehaviourController::ProcesAfterFun(const std::string& _mode) {
  if (replayForDouble(_mode)) return;
  if (_mode == kDouble) {
    if (auto* animator = anim.get()) animator->Play(kSecondDoubleState);
  }
  finish();
}

void AIBehaviourController::ProcesAfterFun() {
  if (auto* animator = anim.get()) animator->Play(jumpers::states::kIdle);
  finish();
}

void AIBehaviourController::finish() {
  endAct(kRestingYaw);
  if (auto* ai = aiManager.get()) {
    ai->setEnabled(true);
    ai->canAcrobat = true;
    ai->StartNewAcrobat();
  }
}

}  // namespace fun
