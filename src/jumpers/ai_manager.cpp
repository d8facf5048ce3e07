// The AI's jumper: take-off with its first move at once, moves chained under the per-jump allowance,
// landings, saw contacts and the see-saw tilt on its side.
#include "jumpers/ai_manager.h"

#include <cmath>

#include "engine/mesh_shape.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "jumpers/ai_decisions.h"
#include "jumpers/match_link.h"
#include "jumpers/move_catalogue.h"
#include "jumpers/player_manager.h"
#include "jumpers/take_off.h"
#include "levels/game_config.h"
#include "vocabulary/scene_names.h"
#include "vocabulary/sound_names.h"

namespace jumpers {
namespace {

using boosters::names::kSwing;
using boosters::names::kFlySaw;
using boosters::names::kBrokenFlySaw;

// The move of the AI's planned failures: a crash on the see-saw or a spoiled booster.
constexpr std::string_view kFailTrigger = "twist";
// The one trigger volume on the AI's way down that does not stop its moves.
constexpr const char* kTurner = "Turner";

// The five scored jumps share the maximum 1 : 2 : 3 : 4 : 5, fifteen shares in all.
constexpr int kScoredJumps = 5;
constexpr int kShares = 15;

constexpr float kTurnDelay = 0.5f;
constexpr float kTiltSeconds = 2.0f;
// The AI chains more slowly than a finger can, so its combo window is wider than the player's 1.8 s.
constexpr float kComboWindow = 5.0f;
// The share of the handed-along force that a harmless saw contact pushes the AI up with.
constexpr float kSawPushShare = 0.7f;
// Room kept under the maximum for the 100 points a caught ring or funny object brings.
constexpr int kBoosterRoom = 100;
// The peak marker only counts peaks above this height (units).
constexpr float kPeakMarkerHeight = 10.0f;

engine::World& world() { return engine::World::current(); }

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (auto* target = object.get()) target->setActive(active);
}

}  // namespace

const engine::CallTable& AIManager::calls() const {
  static const auto table = engine::CallTable::of<AIManager>({
      {"ExecuteJump", &AIManager::ExecuteJump},
      {"AcrobatStarting", &AIManager::AcrobatStarting},
      {"AcrobatStarted", &AIManager::AcrobatStarted},
      {"EndAnimation", &AIManager::EndAnimation},
      {"FinishAnimation", &AIManager::FinishAnimation},
      {"PauseAnimation", &AIManager::PauseAnimation},
      {"Test", &AIManager::Test},
      {"ResetState", &AIManager::ResetState},
      {"UnlockJump", &AIManager::UnlockJump},
      {"SetTurn", &AIManager::SetTurn},
      {"StopRotattion", &AIManager::StopRotattion},
  });
  return table;
}

void AIManager::Jump(float _force) {
  if (pointIndex <= 4 && pointIndex < static_cast<int>(firstPointPattern.size())) {
    if (auto* point = firstPointPattern[static_cast<size_t>(pointIndex)].get())
      currentPoint = point->transform().position();
  }
  if (auto* camera = cameraScript.get()) {
    camera->target = gameObject();
    camera->isZooming = false;
    camera->isFollowing = true;
  }
  anim->SetTrigger(triggers::kJump);
  force = _force;
}

void AIManager::StartMatch(float _force) { Jump(_force); }

void AIManager::ExecuteJump() {
  const float rise = currentPoint.y - transform().position().y;
  rb->setVelocity({0.0f, takeOffSpeed(rise, engine::Physics::gravity().y), 0.0f});
  playSound("Jump");
  canAcrobat = true;
  StartNewAcrobat();
  Invoke("SetTurn", kTurnDelay);
}

void AIManager::SetTurn() { aiTurn = true; }

void AIManager::StopRotattion() { rotate = false; }

bool AIManager::CheckNextAcrobatPermission() {
  const auto* config = game_flow::GameConfig::instance.get();
  if (config == nullptr) return false;
  const int min = config->played.aiMinScore;
  int max = config->played.aiMaxScore;
  const auto* decisions = dynamic_cast<const AIDecisions*>(aIBehaviourController.get());
  const bool boosterFail = decisions != nullptr && decisions->spoilsItsBooster();
  if (!boosterFail && (config->played.aiRing == 1 || config->played.aiFun == 1)) max -= kBoosterRoom;
  const int allowance = LimitAlgo(min, max, pointIndex + 1);
  return jumpScore < allowance && aiHiddenScore < max;
}

int AIManager::LimitAlgo(int /*_min*/, int _max, int _jumpNumber) {
  if (_jumpNumber < 1 || _jumpNumber > kScoredJumps) return 0;
  return ToNearestTen(static_cast<float>(_jumpNumber * (_max / kShares)));
}

int AIManager::ToNearestTen(float _number) {
  const float tens = _number / 10.0f;
  const float fraction = tens - std::trunc(tens);
  const float up = 10.0f - 10.0f * fraction;
  const float rounded = up < 5.0f ? _number + up : _number - 10.0f * fraction;
  return static_cast<int>(rounded);
}

void AIManager::StartNewAcrobat() {
  if (!CheckNextAcrobatPermission()) {
    canAcrobat = false;
    return;
  }
  if (!canAcrobat) return;
  int drawn = engine::Random::range(1, kMoveCount + 1);
  while (drawn == previousAcrobatIndex) drawn = engine::Random::range(1, kMoveCount + 1);
  previousAcrobatIndex = drawn;
  if (const Move* move = moveByAiDrawNumber(drawn)) anim->SetTrigger(move->trigger);
}

void AIManager::StartFailAcrobat() {
  // Played at once from its start, cutting short any move still running: fired as a trigger it would wait
  // for that move to end, and a move whose closing phase covered the touch-down would land safely.
  isFinishing = false;
  if (const Move* fail = moveByTrigger(kFailTrigger)) anim->Play(fail->stateName, 0.0f);
}

void AIManager::AcrobatStarting() {
  isStarting = true;
  playSound(presentation::sound_names::kAIMove);
}

void AIManager::AcrobatStarted() { isStarting = false; }

void AIManager::EndAnimation() {
  const double now = world().time.time;
  const double sinceLast = now - currentTime;
  auto showBadge = [this](int index) {
    auto* panel = aiComboPanel.get();
    if (panel != nullptr && index >= 0 && index < panel->transform().childCount())
      panel->transform().child(index)->gameObject().setActive(true);
    playSound(presentation::sound_names::aiComboSound(index));
  };
  if (sinceLast < kComboWindow && sinceLast > 0.0) {
    showBadge(comboIndex);
    comboIndex += 1;
    aiHiddenScore += 10 * comboIndex;
    jumpScore += 10 * comboIndex;
    if (comboIndex > 6) comboIndex = 0;
  } else {
    comboIndex = 0;
    showBadge(0);
    comboIndex = 1;
    aiHiddenScore += 10;
    jumpScore += 10;
  }
  currentTime = static_cast<float>(now);
  isFinishing = true;
  anim->speed = 1.0f;
  if (!aiTurn) {
    anim->SetTrigger(triggers::kIdle);
  } else if (canAcrobat) {
    StartNewAcrobat();
  }
}

void AIManager::FinishAnimation() { isFinishing = false; }

void AIManager::PauseAnimation() {}

void AIManager::Test() {}

void AIManager::ResetState() {}

void AIManager::UnlockJump() {}

void AIManager::OnEnable() {}

void AIManager::Update() {
  // After the player's failed landing the AI stays enabled while its victory leap takes its body away.
  if (!rb || !anim) return;
  const engine::Vector3 position = transform().position();
  const float rising = rb->velocity().y;
  if (position.y > kPeakMarkerHeight && rising > 0.0f && rising < 1.0f) {
    maxHeight = position.y;
    if (auto* marker = aiLimitor.get()) {
      const engine::Vector3 at = marker->transform().position();
      marker->transform().setPosition({at.x, maxHeight * 0.5f, position.z});
    }
  }
  if (rising < 0.0f && (anim->isName(states::kIdle) || anim->isName(states::kJump)) && aiTurn && !canAcrobat) {
    anim->SetTrigger(triggers::kLanding);
    anim->speed = 1.0f;
  }
  if (!rotate) return;
  engine::GameObject* turned = seeSaw.get();
  if (isFailed) {
    setActive(seeSaw, false);
    setActive(brokenSeesaw, true);
    turned = brokenSeesaw.get();
  }
  const auto* target = targetRotation.get();
  if (turned == nullptr || target == nullptr) return;
  const float factor = world().time.deltaTime * 10.0f;
  turned->transform().setRotation(glm::slerp(turned->transform().rotation(), target->transform().rotation(), factor));
}

void AIManager::OnTriggerEnter(const engine::Collider& other) {
  if (other.gameObject().name != kTurner && rb->velocity().y < 0.0f) canAcrobat = false;
}

void AIManager::OnCollisionExit(const engine::Collision& /*collision*/) { isGrounded = false; }

void AIManager::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject& other = collision.gameObject();
  if (other.name == kFlySaw) {
    if (anim->isName(states::kLanding) || isFinishing || isStarting) {
      rb->addForce({0.0f, kSawPushShare * force, 0.0f}, engine::ForceMode::Force);
      canAcrobat = true;
      StartNewAcrobat();
      return;
    }
    isFailed = true;
    anim->speed = 1.0f;
    playSound(presentation::sound_names::kSawHit);
    if (brokenFlySawPrefab) {
      engine::GameObject& broken =
          world().instantiate(brokenFlySawPrefab, other.transform().position(), engine::identityRotation());
      broken.name = kBrokenFlySaw;
      broken.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
    world().destroy(other);
    anim->Play(states::kFlySawFail);
    backToNormalTime(rb.get(), anim.get());
    return;
  }
  if (other.name != kSwing || isTakeOffContact(collision)) return;

  anim->speed = 1.0f;
  rb->setVelocity({0.0f, 0.0f, 0.0f});
  isGrounded = true;
  // Unlike the player, the opening phase of a move gives the AI no protection.
  if (anim->isName(states::kLanding) || isFinishing) {
    anim->Play(states::kIdle);
    HandOver();
    return;
  }
  if (!matchIsRunning()) return;
  if (anim->isName(states::kIdle) || anim->isName(states::kJump)) {
    HandOver();
    return;
  }
  FailLanding();
}

void AIManager::HandOver() {
  if (!matchIsRunning() || !aiTurn) return;
  playSound(presentation::sound_names::kLand);
  anim->speed = 1.0f;
  rotate = true;
  Invoke("StopRotattion", kTiltSeconds);
  aiTurn = false;
  jumpScore = 0;
  pointIndex += 1;
  if (auto* player = playerManager.get()) player->Jump(force);
}

void AIManager::FailLanding() {
  // The landing of its turn breaks the see-saw; a later contact of the fallen jumper is no second crash.
  if (aiTurn) playSound(presentation::sound_names::kCrash);
  isFailed = true;
  anim->speed = 1.0f;
  anim->Play(states::kSeeSawFail);
  if (auto* camera = cameraScript.get()) camera->setEnabled(false);
  setActive(cameraStarter, false);
  rotate = true;
  Invoke("StopRotattion", kTiltSeconds);
  aiTurn = false;
  reportFailedLanding();
  if (auto* plank = seeSaw.get()) {
    if (auto* shape = plank->getComponent<engine::MeshShape>()) shape->visible = false;
  }
  setActive(brokenSeesaw, true);
  setEnabled(false);
}

}  // namespace jumpers
