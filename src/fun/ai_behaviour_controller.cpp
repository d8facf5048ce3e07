// The AI's decisions: the dice of the match, the guard over each jump's landing, the booster guard and the
// per-jump score cap.
#include "fun/ai_behaviour_controller.h"

#include <cmath>

#include "boosters/scene_names.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game_flow/game_config.h"
#include "game_flow/game_manager.h"
#include "jumpers/ai_manager.h"
#include "jumpers/move_catalogue.h"

namespace fun {
namespace {

using boosters::names::kFunnyObjects;
using boosters::names::kRings;
using boosters::names::kFlySaw;

// The planned crash falls on one of these jumps (the upper bound excluded).
constexpr int kFirstCrashJump = 3;
constexpr int kPastLastCrashJump = 6;
// The five scored jumps share the maximum 1 : 2 : 3 : 4 : 5, fifteen shares in all.
constexpr int kScoredJumps = 5;
constexpr int kShares = 15;
// The AI reaches for its funny object once the object is this little above it (units).
constexpr float kCatchHeight = 6.0f;

bool matchStarted() {
  const auto* director = game_flow::GameManager::instance.get();
  return director != nullptr && director->isStarted;
}

}  // namespace

int AIBehaviourController::PickRandomFunnyObject() const { return engine::Random::range(0, 3); }

void AIBehaviourController::Start() {
  randomFunObject = PickRandomFunnyObject();
  funnyMaterialsDictionary.clear();
  for (size_t i = 0; i < funnyAnimationsNames.size() && i < funnyAnimationsMaterials.size(); ++i) {
    funnyMaterialsDictionary[funnyAnimationsNames[i]] = funnyAnimationsMaterials[i];
  }

  // Without a level configuration (a fixture scene) the AI never crashes and has no booster.
  const auto* config = game_flow::GameConfig::instance.get();
  const float failPossibility = config != nullptr ? config->aiFailPossibility : 0.0f;
  if (engine::Random::value() < failPossibility) {
    failJumpIndex = engine::Random::range(kFirstCrashJump, kPastLastCrashJump);
    isGameFail = true;
  }
  // Each later booster setting replaces the earlier one: a level gives the AI one booster kind.
  const float draw = engine::Random::value();
  float threshold = 1.0f;
  if (config != nullptr) {
    if (config->aiRing == 1) threshold = 1.0f - config->aiRingSuccessPossibility;
    if (config->aiFlySaw == 1) threshold = 1.0f - config->aiFlySawSuccessPossibility;
    if (config->aiFun == 1) threshold = 1.0f - config->aiFunPossibility;
  }
  isBoosterFail = draw < threshold;
}

void AIBehaviourController::Update() {
  if (isGameFail) {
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
  } else if (placed->name == kRings || placed->name == kFlySaw) {
    FailBooster();
  }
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
  if (ai == nullptr || failedAcrobat) return;
  if (ai->pointIndex + 1 == failJumpIndex && HeightAboveJumpPoint() < kCrashHeight && Falling() && ai->aiTurn) {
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

int AIBehaviourController::LimitAlgo(int /*_min*/, int _max, int _jumpNumber) {
  if (_jumpNumber < 1 || _jumpNumber > kScoredJumps) return 0;
  return ToNearestTen(static_cast<float>(_jumpNumber * (_max / kShares)));
}

int AIBehaviourController::ToNearestTen(float _number) {
  const float tens = _number / 10.0f;
  const float fraction = tens - std::trunc(tens);
  const float up = 10.0f - 10.0f * fraction;
  const float rounded = up < 5.0f ? _number + up : _number - 10.0f * fraction;
  return static_cast<int>(rounded);
}

}  // namespace fun
