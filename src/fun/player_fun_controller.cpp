// The player's catch and act.
#include "fun/player_fun_controller.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/settings_store.h"
#include "game_flow/game_manager.h"
#include "jumpers/body_renderer.h"
#include "jumpers/move_catalogue.h"
#include "jumpers/player_manager.h"
#include "presentation/camera_script.h"
#include "vocabulary/scene_names.h"
#include "vocabulary/settings_keys.h"

namespace fun {
namespace {

namespace names = boosters::names;

constexpr const char* kCatchTrigger = "catch";
constexpr float kRestingYaw = 90.0f;
// A group whose objects hang farther than this across from the player is the AI's.
constexpr float kLaneReach = 2.0f;

void hide(const engine::Handle<engine::GameObject>& object) {
  if (auto* shown = object.get()) shown->setActive(false);
}

void show(const engine::Handle<engine::GameObject>& object) {
  if (auto* hidden = object.get()) hidden->setActive(true);
}

// The level as the tutorial's checks read it: 0 when the store has none.
int storedLevel() { return engine::settings().getInt(keys::LEVEL.name, 0); }

}  // namespace

const engine::CallTable& PlayerFunController::calls() const {
  static const auto table = engine::CallTable::of<PlayerFunController>({
      {"ProcesAfterFun", &PlayerFunController::endStepCalled},
      {"ResumeJump", &PlayerFunController::ResumeJump},
      {"DisplayFartSmoke", &PlayerFunController::DisplayFartSmoke},
      {"PlayFartAnimationForTutorial", &PlayerFunController::PlayFartAnimationForTutorial},
  });
  return table;
}

jumpers::BodyRenderer* PlayerFunController::bodyRenderer() const { return playerRenderer.get(); }

presentation::CameraScript* PlayerFunController::camera() const { return cameraScript.get(); }

void PlayerFunController::Update() {
  // A developer's shortcut to the act, without a catch or its score.
  if (game_flow::GameManager::debugKeys && engine::Input::keyPressed(engine::Key::K)) {
    currentAnimationName = "Spiderman";
    TurnIntoSpiderman();
  }

  auto* jumper = playerManager.get();
  if (catchLessonWaits()) {
    // The lesson has stopped the world just short of the objects, so a reach could never get there: a new
    // press anywhere (or a finger key, which cannot point at the marker) answers it, as a tap on its marker
    // does, whatever the finger did before.
    if (isDetected && jumper != nullptr) jumper->setEnabled(false);
    if (engine::Input::fingerPressed()) PlayFartAnimationForTutorial();
    return;
  }
  if (isDetected) {
    if (jumper != nullptr) jumper->setEnabled(false);
    if (!engine::Input::fingerHeld() || anim.get() == nullptr) return;
    if (anim->isName(jumpers::states::kIdle)) {
      hide(animationProgressCanvas);
      if (jumper != nullptr) curretJumpPoint = jumper->currentPoint;
      // A move the jumper asked for in its last enabled frame would otherwise take the reach's place.
      for (const jumpers::Move& move : jumpers::allMoves()) anim->ResetTrigger(move.trigger);
      anim->SetTrigger(kCatchTrigger);
      hide(tutorial3);
    } else {
      anim->speed = 1.0f;
      if (jumper != nullptr && jumper->animationBarImage)
        jumper->animationBarImage->setFillAmount(anim->normalizedTime());
    }
    return;
  }

  if (auto* group = funObjects.get()) {
    if (glm::distance(transform().position(), group->transform().position()) >= kDetectDistance) return;
    cameraZooms(kDetectZoom);
    gameObject().world().time.timeScale = kSlowTime;
    isDetected = true;
    if (auto* animator = anim.get()) animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    return;
  }

  // Both sides' groups share the name; the player's hangs across its own lane.
  engine::GameObject* group = gameObject().world().findByName(names::kFunnyObjects);
  const engine::Transform* first = group != nullptr ? group->transform().child(0) : nullptr;
  if (first != nullptr && std::abs(first->position().x - transform().position().x) < kLaneReach) funObjects = group;
}

void PlayerFunController::OnTriggerEnter(const engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (entered.name == names::kFunnyObjects) {
    passGroup(entered);
    if (auto* jumper = playerManager.get()) jumper->setEnabled(true);
    setEnabled(false);
    return;
  }
  if (entered.name != names::kFunnyObject || !firstCatch()) return;
  ProcessBeforeTurning();
  if (!performTag(entered.tag)) {
    // A funny object without a fun tag would leave the player waiting for an end that never comes.
    engine::Log::debug("A funny object tagged \"" + entered.tag + "\" has no fun act; the player plays on");
    ProcesAfterFun();
  }
}

void PlayerFunController::ProcessBeforeTurning() {
  auto* jumper = playerManager.get();
  if (jumper != nullptr) {
    jumper->playerHiddenScore += kBonus;
    jumper->jumpPlays += 1;
  }
  showBonus(kBonus);
  hide(tutorial3);
  if (storedLevel() == kTutorialLevel) show(successText);
  show(xPoint);
  // A reach asked for in the frame the object was touched would otherwise play out after the act, and
  // the jumper would land reaching.
  if (auto* animator = anim.get()) animator->ResetTrigger(kCatchTrigger);
  engine::GameObject* group = funObjects.get();
  funObjects = nullptr;
  beginAct(group);
}

void PlayerFunController::ProcesAfterFun(const std::string& _mode) {
  if (replayForDouble(_mode)) return;
  finish();
}

void PlayerFunController::ProcesAfterFun() { finish(); }

void PlayerFunController::finish() {
  if (auto* animator = anim.get()) animator->Play(jumpers::states::kIdle);
  endAct(kRestingYaw);
  if (auto* jumper = playerManager.get()) jumper->setEnabled(true);
  animationPlayCount = 0;
  setEnabled(false);
}

float PlayerFunController::CalculateJumpForce() const { return curretJumpPoint.y - transform().position().y; }

void PlayerFunController::ResumeJump() {
  auto* body = rb.get();
  if (body == nullptr || body->velocity().y < 0.0f) return;
  body->isKinematic = false;
  // Already at or above the point it was heading for, the jumper is only let go: no speed upward.
  const float h = CalculateJumpForce();
  const float g = engine::Physics::gravity().y;
  const float speed = h > 0.0f ? std::sqrt(h * (-2.0f * g)) : 0.0f;
  body->setVelocity({0.0f, speed, 0.0f});
}

bool PlayerFunController::catchLessonWaits() const {
  const engine::GameObject* marker = tutorial3.get();
  return marker != nullptr && marker->activeInHierarchy() && gameObject().world().time.timeScale == 0.0f &&
         storedLevel() == kTutorialLevel && engine::settings().getInt(keys::TUTORIAL_3.name, 0) == 0;
}

void PlayerFunController::PlayFartAnimationForTutorial() {
  if (storedLevel() != kTutorialLevel || engine::settings().getInt(keys::TUTORIAL_3.name, 0) != 0) return;
  if (gameObject().world().time.timeScale != 0.0f) return;
  // The tap takes the reach's place, so it also keeps the height the jumper was heading for: the act's
  // ResumeJump sends it on up there instead of stopping it in mid-air to fall through the act.
  if (auto* jumper = playerManager.get()) curretJumpPoint = jumper->currentPoint;
  ProcessBeforeTurning();
  currentAnimationName = "Fart";
  TurnIntoFart();
  keys::write(keys::TUTORIAL_3, 1);
}

}  // namespace fun
