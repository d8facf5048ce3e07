// The player's jumper: take-off, turns, landings and saw contacts, the see-saw tilt, the finger's
// acrobatics, the move choice, the combo scoring and the move progress bar.
#include "jumpers/player_manager.h"

#include <string>

#include "engine/input/input.h"
#include "engine/mesh_shape.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "jumpers/ai_manager.h"
#include "jumpers/match_link.h"
#include "jumpers/move_catalogue.h"
#include "jumpers/take_off.h"
#include "vocabulary/scene_names.h"
#include "vocabulary/settings_keys.h"
#include "vocabulary/sound_names.h"

namespace jumpers {
namespace {

using boosters::names::kSwing;
using boosters::names::kRingExitDetector;
using boosters::names::kFlySaw;
using boosters::names::kBrokenFlySaw;

constexpr const char* kExplosion = "Explosion";

// Seconds of scaled time from take-off until the turn begins, and the see-saw's tilt after a landing.
constexpr float kTurnDelay = 0.5f;
constexpr float kTiltSeconds = 2.0f;
// Seconds of game time between two completed moves that still make a combo.
constexpr float kComboWindow = 1.8f;
// The push of a harmless saw contact: newtons for one physics step.
constexpr float kSawPush = 1000.0f;
// The approach slow-down: closer than this to the funny objects, the flight is slowed.
constexpr float kSlowDownDistance = 28.0f;
// Turns the rising speed at the moment of slow-down into the push StopGameTime applies later: a
// speed of 10 gives a force of 300.
constexpr float kSlowDownPushFactor = 30.0f;
constexpr float kSlowDownDrag = 3.0f;
constexpr float kSlowDownSeconds = 3.0f;
// Magnitude only; DoSlowMotion applies it upwards and StopGameTime downwards again.
constexpr float kGravity = 9.81f;
// CheckTutorial freezes time above this height on the first level's first lesson.
constexpr float kTutorialFreezeHeight = 6.0f;

engine::World& world() { return engine::World::current(); }

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (auto* target = object.get()) target->setActive(active);
}

// Tolerates a missing panel and an index without a child, so a panel with fewer badges just shows
// nothing for that step.
void showChild(const engine::Handle<engine::GameObject>& parent, int index) {
  auto* panel = parent.get();
  if (panel == nullptr || index < 0 || index >= panel->transform().childCount()) return;
  panel->transform().child(index)->gameObject().setActive(true);
}

void startLesson(const engine::Handle<engine::GameObject>& prompt) {
  auto* object = prompt.get();
  if (object == nullptr) return;
  if (auto* animator = object->getComponent<engine::Animator>()) {
    animator->setEnabled(true);
    animator->SetTrigger("fade");
  }
}

}  // namespace

// Methods reachable by name. The strings passed to Invoke in this code, such as "SetTurn" and
// "StopRotattion", must match these keys letter for letter, odd spelling included.
const engine::CallTable& PlayerManager::calls() const {
  static const auto table = engine::CallTable::of<PlayerManager>({
      {"ExecuteJump", &PlayerManager::ExecuteJump},
      {"AcrobatStarting", &PlayerManager::AcrobatStarting},
      {"AcrobatStarted", &PlayerManager::AcrobatStarted},
      {"EndAnimation", &PlayerManager::EndAnimation},
      {"FinishAnimation", &PlayerManager::FinishAnimation},
      {"PauseAnimation", &PlayerManager::PauseAnimation},
      {"Test", &PlayerManager::Test},
      {"ResetState", &PlayerManager::ResetState},
      {"UnlockJump", &PlayerManager::UnlockJump},
      {"SetTurn", &PlayerManager::SetTurn},
      {"StopRotattion", &PlayerManager::StopRotattion},
      {"StopGameTime", &PlayerManager::StopGameTime},
  });
  return table;
}

// --- the jump and turn cycle ---

void PlayerManager::Jump(float _force) {
  // Only prepares the launch: the camera target and height point are set here, and the body leaves
  // the see-saw when the clip's ExecuteJump event fires. Once pointIndex passes 4, currentPoint
  // keeps its last value, so later jumps aim at the same height.
  if (auto* camera = cameraScript.get()) camera->target = gameObject();
  if (pointIndex <= 4 && pointIndex < static_cast<int>(firstPointPattern.size())) {
    if (auto* point = firstPointPattern[static_cast<size_t>(pointIndex)].get())
      currentPoint = point->transform().position();
  }
  anim->SetTrigger(triggers::kJump);
  force = _force;
}

void PlayerManager::StartMatch(float _force) { Jump(_force); }

void PlayerManager::ExecuteJump() {
  // The rise is measured from where the body stands now, so currentPoint must already have been
  // chosen by Jump. Setting the velocity outright discards any motion left from the last landing.
  const float rise = currentPoint.y - transform().position().y;
  rb->setVelocity({0.0f, takeOffSpeed(rise, engine::Physics::gravity().y), 0.0f});
  playSound("Jump");
  // Until SetTurn runs, OnCollisionEnter ignores all contacts, so touching the see-saw during
  // take-off is not taken for a landing.
  Invoke("SetTurn", kTurnDelay);
  anim->SetTrigger(triggers::kIdle);
  isGrounded = false;
  jumpPlays = 0;
}

void PlayerManager::SetTurn() { playerTurn = true; }

void PlayerManager::StopRotattion() { rotate = false; }

void PlayerManager::PlayerFailed() { reportFailedLanding(); }

// Sorts contacts by object name. On the see-saw a touch-down is clean in the landing pose or in
// the opening or closing phase of a move, neutral in the idle or jump pose, and lost in the body
// of a move.
void PlayerManager::OnCollisionEnter(const engine::Collision& collision) {
  if (!playerTurn) return;
  engine::GameObject& other = collision.gameObject();
  if (other.name == kSwing) {
    ++impactCounter;
    if (auto* label = impactCounterText.get()) label->text = std::to_string(impactCounter);
  }
  if (other.name == kRingExitDetector) {
    if (auto* camera = cameraScript.get()) {
      camera->isFollowing = false;
      camera->isZooming = true;
    }
    return;
  }
  if (other.name == kFlySaw) {
    // The same phases that make a landing clean make the saw harmless, and level 4 makes it
    // harmless in any phase. An unset level reads as 0 here and so gives no such protection.
    if (anim->isName(states::kLanding) || isFinishing || isStarting || keys::read({keys::LEVEL.name, 0}) == 4) {
      rb->addForce({0.0f, kSawPush, 0.0f}, engine::ForceMode::Force);
      return;
    }
    // The saw hit itself does not report a lost match. It marks the jumper as failed and lets it
    // fall; the later see-saw contact decides through the branches below.
    isFailed = true;
    anim->speed = 1.0f;
    playSound(presentation::sound_names::kSawHit);
    // The broken copy takes its place from the saw, so it is created before the saw is destroyed.
    if (brokenFlySawPrefab) {
      world().instantiate(brokenFlySawPrefab, other.transform().position(), engine::identityRotation()).name =
          kBrokenFlySaw;
    }
    world().destroy(other);
    anim->Play(states::kFlySawFail);
    backToNormalTime(rb.get(), anim.get());
    return;
  }
  if (other.name != kSwing) return;

  rb->setVelocity({0.0f, 0.0f, 0.0f});
  isGrounded = true;
  // Tested before matchIsRunning so that the pose and speed are reset even when the match has
  // stopped; HandOver makes its own check before passing the turn.
  if (anim->isName(states::kLanding) || isFinishing || isStarting) {
    isAcrobating = false;
    anim->Play(states::kIdle);
    anim->speed = 1.0f;
    HandOver();
    return;
  }
  if (!matchIsRunning()) return;
  if (anim->isName(states::kIdle) || anim->isName(states::kJump)) {
    HandOver();
    return;
  }
  // The very first landing of the very first level is forgiven: a new player learns what a landing in
  // the middle of a move means without losing the match to it.
  if (keys::read(keys::LEVEL) == 1 && pointIndex == 0) {
    HandOver();
    return;
  }
  FailLanding();
}

void PlayerManager::HandOver() {
  // Clearing playerTurn below makes a second see-saw contact of the same landing harmless: neither
  // this method nor OnCollisionEnter goes further without the turn.
  if (!matchIsRunning() || !playerTurn) return;
  playSound(presentation::sound_names::kLand);
  anim->speed = 1.0f;
  rotate = true;
  Invoke("StopRotattion", kTiltSeconds);
  playerTurn = false;
  // Counted before the AI jumps, so the player's next Jump reads the following height point.
  pointIndex += 1;
  if (auto* ai = aIManager.get()) ai->Jump(force);
}

void PlayerManager::FailLanding() {
  playSound(presentation::sound_names::kCrash);
  setActive(playerComboPanel, false);
  isFailed = true;
  anim->speed = 1.0f;
  anim->Play(states::kSeeSawFail);
  // The camera is switched off where it stands, so it no longer follows the jumper once the match
  // is lost.
  if (auto* camera = cameraScript.get()) camera->setEnabled(false);
  setActive(cameraStarter, false);
  rotate = true;
  Invoke("StopRotattion", kTiltSeconds);
  playerTurn = false;
  PlayerFailed();
  if (auto* plank = seeSaw.get()) {
    if (auto* shape = plank->getComponent<engine::MeshShape>()) shape->visible = false;
  }
  if (auto* explosion = world().findByName(kExplosion)) explosion->transform().localPosition = {0.0f, 0.0f, 0.0f};
  setActive(animationProgressCanvas, false);
  setActive(brokenSeesaw, true);
  // Comes last: the component stops taking part in updates, so everything the failed landing must
  // show is set above.
  setEnabled(false);
}

void PlayerManager::FixedUpdate() {
  if (inFunArea || !rotate) return;
  engine::GameObject* turned = seeSaw.get();
  if (isFailed) {
    if (auto* plank = seeSaw.get()) {
      if (auto* shape = plank->getComponent<engine::MeshShape>()) shape->visible = false;
    }
    setActive(brokenSeesaw, true);
    turned = brokenSeesaw.get();
  }
  const auto* target = targetRotation.get();
  if (turned == nullptr || target == nullptr) return;
  // Eases towards the target by a share of the remaining angle. With a 0.02 s step the factor is
  // 0.2, leaving 80 percent after one step and 64 after two, so the tilt starts fast and settles
  // gently.
  const float factor = world().time.fixedDeltaTime * 10.0f;
  turned->transform().setRotation(glm::slerp(turned->transform().rotation(), target->transform().rotation(), factor));
}

void PlayerManager::CheckDistance() {
  const auto* objects = funnyObjects.get();
  if (objects == nullptr || glm::distance(objects->transform().position(), transform().position()) >= kSlowDownDistance)
    return;
  isSlowed = true;
  // Must be read before DoSlowMotion changes gravity and drag, because those soon alter the speed
  // it is taken from.
  allVelocity = rb->velocity().y * kSlowDownPushFactor;
  if (auto* camera = cameraScript.get()) {
    camera->isFollowing = false;
    camera->zoom = presentation::CameraScript::kZoomOut;
    camera->isZooming = true;
  }
  DoSlowMotion();
}

void PlayerManager::DoSlowMotion() {
  // Gravity points upwards for three seconds while drag holds the speed down, so the jumper drifts
  // up instead of falling back. The setting is global and acts on other bodies under gravity too,
  // until StopGameTime restores it.
  engine::Physics::setGravity({0.0f, kGravity, 0.0f});
  rb->drag = kSlowDownDrag;
  Invoke("StopGameTime", kSlowDownSeconds);
}

void PlayerManager::StopGameTime() {
  inFunArea = true;
  engine::Physics::setGravity({0.0f, -kGravity, 0.0f});
  rb->drag = 0.0f;
  // Gives back an upward push in proportion to the speed saved by CheckDistance, after the drag
  // that would have eaten it is gone.
  rb->addForce(transform().up() * allVelocity, engine::ForceMode::Force);
}

void PlayerManager::PreTransitionProcess() {
  // isFun keeps Update from starting further moves, and the kinematic body no longer answers to
  // gravity or forces while the fun panel is open.
  isFun = true;
  isAcrobating = false;
  anim->speed = 0.0f;
  rb->isKinematic = true;
  setActive(funController, true);
}

// --- acrobatics ---

void PlayerManager::OnEnable() {
  isTouching = false;
  if (auto* bar = animationBarImage.get()) bar->setFillAmount(0.0f);
}

void PlayerManager::Update() {
  // The end-of-match motion takes the body away; whatever still runs then has nothing to move.
  if (!rb || !anim) return;
  const std::string& state = anim->currentStateName();
  // The two fail states are not listed in kNonMoveStates and would count as moves, hence the extra
  // isFailed test that keeps the bar hidden.
  if (!isNonMoveState(state) && !isFailed) {
    setActive(animationProgressCanvas, true);
    if (auto* bar = animationBarImage.get()) bar->setFillAmount(anim->normalizedTime());
  } else {
    if (auto* bar = animationBarImage.get()) bar->setFillAmount(0.0f);
    setActive(animationProgressCanvas, false);
  }

  if (engine::Input::fingerHeld() && !isFailed) {
    isTouching = true;
    anim->speed = isSlowed ? 0.5f : 1.0f;
  }
  if (!engine::Input::fingerHeld()) {
    // Letting go freezes a move where it is, so a jumper that comes down with the finger up is
    // still in the move's body and fails. Idle, landing and the closing phase play on without the
    // finger.
    isTouching = false;
    if (anim->isName(states::kIdle) || anim->isName(states::kLanding) || isFinishing) {
      anim->speed = 1.0f;
    } else {
      anim->speed = 0.0f;
    }
  }
  // A jumper that starts to fall with no move running goes into the landing pose, which
  // OnCollisionEnter accepts as clean.
  if (rb->velocity().y < 0.0f && anim->isName(states::kIdle) && playerTurn) {
    isAcrobating = false;
    anim->SetTrigger(triggers::kLanding);
  }
  if (playerTurn) {
    // isAcrobating is a latch that allows one start per move. FinishAnimation clears it, so a
    // finger that stays down chains the next move on a following frame.
    if (isTouching && !isAcrobating && !isFailed && !isFun && engine::Input::fingerHeld()) {
      isAcrobating = true;
      StartNewAcrobat();
    }
  } else if (!isFailed) {
    anim->Play(states::kIdle);
    // Cleared off turn as well, so a finger already held when SetTurn runs can start a move at
    // once.
    isAcrobating = false;
  }
}

void PlayerManager::StartNewAcrobat() {
  if (!isTouching || !playerTurn || !engine::Input::fingerHeld()) return;
  const int item = keys::read(keys::ITEM);
  if (item == 0) {
    const int lastDance = keys::read(keys::LAST_DANCE);
    // The upper bound is exclusive: a LAST_DANCE of 5 draws 1 to 4. If 4 comes up twice running,
    // the redraw gives 1 or 2; only one of these can equal the previous move, so the loop ends.
    int drawn = engine::Random::range(1, lastDance);
    // A repeat is replaced by one of the two starting moves, never by another unlocked one.
    while (drawn == previousAcrobatIndex) drawn = engine::Random::range(1, 3);
    previousAcrobatIndex = drawn;
    if (const Move* move = moveByNumber(drawn)) anim->SetTrigger(move->trigger);
    return;
  }
  // A chosen move is used once; clearing ITEM sends the next start back to the random draw.
  // previousAcrobatIndex is left alone, so the draw does not count this move as a repeat.
  keys::write(keys::ITEM, 0);
  if (const Move* move = moveByNumber(item)) anim->SetTrigger(move->trigger);
}

void PlayerManager::AcrobatStarting() {
  isStarting = true;
  playSound(presentation::sound_names::kMove);
}

void PlayerManager::AcrobatStarted() { isStarting = false; }

// Closes the body of the move: from here until FinishAnimation a landing is clean and a saw
// contact harmless.
void PlayerManager::EndAnimation() {
  if (!isSlowed) anim->speed = 1.0f;
  const double now = world().time.time;
  const double sinceLast = now - currentTime;
  const bool tutorialsDone = keys::read(keys::TUTORIAL_1) != 0 && keys::read(keys::TUTORIAL_2) != 0;
  // Two moves completed at the same game time do not combine, and until both lessons are done
  // every move scores as a first one.
  if (sinceLast < kComboWindow && sinceLast > 0.0 && tutorialsDone && !isFailed) {
    showChild(playerComboPanel, comboIndex);
    playSound(presentation::sound_names::comboSound(comboIndex));
    comboIndex += 1;
    // Added after the increment, so badge n is worth 10 x (n + 1): a first move earns 10, the next
    // within the window 20, up to 70 for badge 6. The index then returns to 0 and the following
    // combo move earns 10 again.
    playerHiddenScore += 10 * comboIndex;
    if (comboIndex > 6) comboIndex = 0;
  } else if (!isFailed) {
    comboIndex = 0;
    showChild(playerComboPanel, 0);
    playSound(presentation::sound_names::comboSound(0));
    comboIndex = 1;
    playerHiddenScore += 10;
  }
  if (!isFailed) jumpPlays += 1;
  currentTime = static_cast<float>(now);
  isFinishing = true;
}

void PlayerManager::FinishAnimation() {
  if (!isSlowed) anim->speed = 1.0f;
  isFinishing = false;
  isAcrobating = false;
}

void PlayerManager::PauseAnimation() {
  if (keys::read(keys::TUTORIAL_1) == 1 && keys::read(keys::TUTORIAL_2) == 0) anim->speed = 0.0f;
}

// Each call completes at most one lesson, in order. The else matters: the first branch sets
// TUTORIAL_1 to 1, which would otherwise satisfy the second test in the same call.
void PlayerManager::Test() {
  if (keys::read(keys::TUTORIAL_1) == 0) {
    world().time.timeScale = 1.0f;
    keys::write(keys::TUTORIAL_1, 1);
    startLesson(tutorial1);
    setActive(successText, true);
  } else if (keys::read(keys::TUTORIAL_1) == 1 && keys::read(keys::TUTORIAL_2) == 0) {
    world().time.timeScale = 1.0f;
    anim->Play(states::kIdle);
    keys::write(keys::TUTORIAL_2, 1);
    startLesson(tutorial2);
    setActive(successText, true);
  }
}

void PlayerManager::ResetState() {}

void PlayerManager::UnlockJump() {}

void PlayerManager::CheckTutorial() {
  // Time stops only while the jumper is still rising, and stays stopped until Test or Undo sets
  // the scale back to 1. Once TUTORIAL_1 is written the freeze cannot recur.
  if (keys::read(keys::LEVEL) == 1 && keys::read(keys::TUTORIAL_1) == 0 &&
      transform().position().y > kTutorialFreezeHeight && rb->velocity().y > 0.0f) {
    world().time.timeScale = 0.0f;
  }
}

void PlayerManager::Undo() { world().time.timeScale = 1.0f; }

}  // namespace jumpers
