// The unlock showcase's jump, hang and show cycle, and what it shows for each unlock item.
#include "tutorial/unlock_movement_controller.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "jumpers/body_renderer.h"
#include "jumpers/move_catalogue.h"
#include "vocabulary/scene_names.h"
#include "vocabulary/settings_keys.h"

namespace tutorial {
namespace {

using Controller = UnlockMovementController;

// An unlock item that names a fun act: the name stored (the act's state and material), the act, and whether
// the act is seen side on.
struct ActShowcase {
  std::string_view item;
  std::string_view storedName;
  void (fun::FunPerformer::*act)();
  bool sideOn = false;
};

// For the item "UP!" the state name becomes "Balloon" and TurnIntoBalloon runs. Keep the array's
// size equal to the number of rows: a larger size compiles, but adds entries with an empty item
// and a null act, which an empty item would match.
constexpr std::array<ActShowcase, 14> kActShowcases{{
    {"Shake it!", "Booty Show", &fun::FunPerformer::TurnIntoBootyShow},
    {"Robot Dance", "Robat Dance", &fun::FunPerformer::TurnIntoRobatDance},
    {"UP!", "Balloon", &fun::FunPerformer::TurnIntoBalloon},
    {"Alfa Bird", "Wing Fly", &fun::FunPerformer::TurnIntoWing},
    {"Spider Alfa", "Spiderman", &fun::FunPerformer::TurnIntoSpiderman},
    {"Zumper", "Zombie", &fun::FunPerformer::TurnIntoZombie},
    {"Flying Fart", "Fart", &fun::FunPerformer::TurnIntoFart},
    {"Velmo Dance", "Velmo", &fun::FunPerformer::TurnIntoVelmo, true},
    {"Piddle Pan", "Pee", &fun::FunPerformer::TurnIntoPee},
    {"Super Alfa", "Superman", &fun::FunPerformer::TurnIntoSuperman},
    {"Twin Jumpers", "Split", &fun::FunPerformer::TurnIntoSplit},
    {"Jumper Kast", "Zorvel Kast", &fun::FunPerformer::TurnIntoZorvelkast, true},
    {"Swander", "Skeleton", &fun::FunPerformer::TurnIntoSkeleton, true},
    {"Penguins Fly!", "Penguin", &fun::FunPerformer::TurnIntoPenguin},
}};

// The match is exact, case and punctuation included. Null means the item is no fun act; the
// pointer refers to the constant table and stays valid.
const ActShowcase* actOf(std::string_view item) {
  for (const ActShowcase& showcase : kActShowcases) {
    if (showcase.item == item) return &showcase;
  }
  return nullptr;
}

// A move's display name, which is also the state it plays; the two starting moves have none.
bool isMove(std::string_view item) {
  const jumpers::Move* move = jumpers::moveByStateName(item);
  return move != nullptr && !move->displayName().empty();
}

void hide(engine::Handle<engine::GameObject>& object) {
  if (auto* shown = object.get()) shown->setActive(false);
}

}  // namespace

// Maps the names by which methods are called to the methods, built once for all instances.
// "ProcesAfterFun" goes to endStepCalled rather than straight to one of the two overloads below.
const engine::CallTable& Controller::calls() const {
  static const auto table = engine::CallTable::of<Controller>({
      {"ExecuteJump", &Controller::ExecuteJump},
      {"AcrobatStarting", &Controller::AcrobatStarting},
      {"AcrobatStarted", &Controller::AcrobatStarted},
      {"EndAnimation", &Controller::EndAnimation},
      {"FinishAnimation", &Controller::FinishAnimation},
      {"PauseAnimation", &Controller::PauseAnimation},
      {"Test", &Controller::Test},
      {"ResetState", &Controller::ResetState},
      {"UnlockJump", &Controller::UnlockJump},
      {"ResumeJump", &Controller::ResumeJump},
      {"DisplayFartSmoke", &Controller::DisplayFartSmoke},
      {"ProcesAfterFun", &Controller::endStepCalled},
  });
  return table;
}

jumpers::BodyRenderer* Controller::bodyRenderer() const { return playerRenderer.get(); }

// The stored level is a zero-based index into the director's unlock items: with five items, levels
// 0 to 4 are accepted. The item is read once, so a later change of level does not alter a running
// showcase.
void Controller::Start() {
  FillAnimationsHashMap();
  const auto* director = game_flow::GameManager::instance.get();
  const int level = keys::read(keys::LEVEL);
  if (director == nullptr || level < 0 || static_cast<size_t>(level) >= director->unlockItems.size()) {
    // Nothing to perform: the character stays out of sight and never takes off.
    pastTheList_ = true;
    InvisiblePlayer();
    if (auto* body = rb.get()) body->isKinematic = true;
    isJumped = true;
    return;
  }
  item_ = director->unlockItems[static_cast<size_t>(level)];
  // The circle is shown without a jump, so isJumped is set to keep a collision from starting one.
  // The board leaves it false, so the next landing still begins a jump.
  if (item_ == boosters::names::kMagicalCircle) {
    DisplayUnlockedMovement();
    isJumped = true;
  } else if (item_ == boosters::names::kAirBoard) {
    DisplayUnlockedMovement();
  }
}

void Controller::Update() {
  if (game_flow::GameManager::debugKeys && engine::Input::keyPressed(engine::Key::J)) {
    if (auto* animator = anim.get()) animator->Play(jumpers::states::kJump);
  }
  if (pastTheList_ || isUnlockedAnimationPlayed) return;
  const auto* point = jumpPoint.get();
  // The point is tested first because CalculateJump answers 0 without one, which would look like
  // having reached the top.
  if (point == nullptr || CalculateJump() >= kTopReach) return;
  if (item_ == boosters::names::kAirBoard) {
    // The board has no hang: clearing isJumped near the top lets the next landing jump again. This
    // repeats each frame within reach, with the same result.
    ResetState();
  } else {
    StartUnlockedAnimation();
    isUnlockedAnimationPlayed = true;
  }
}

// A landing starts each round: it rearms the show and, if no jump is under way, plays the jump
// state. UnlockJump then gives the speed, Update notices the top and holds the character there for
// its act, and ProcesAfterFun without a mode lets it fall again.
void Controller::OnCollisionEnter(const engine::Collision& /*collision*/) {
  isUnlockedAnimationPlayed = false;
  if (isJumped) return;
  if (auto* animator = anim.get()) animator->Play(jumpers::states::kJump, 0.0f);
  isJumped = true;
}

void Controller::UnlockJump() {
  auto* body = rb.get();
  const float h = CalculateJump();
  // With the jump point at or below the character there is no height to reach: no launch.
  if (body == nullptr || h <= 0.0f) return;
  const float g = engine::Physics::gravity().y;
  // The speed that gravity uses up exactly at height h, from v² = 2gh; the minus sign cancels the
  // downward gravity. With h = 2 and g = -9.81 it is about 6.26. Sideways speed is zeroed, so the
  // rise is straight.
  body->setVelocity({0.0f, std::sqrt(-2.0f * g * h), 0.0f});
}

float Controller::CalculateJump() const {
  const auto* point = jumpPoint.get();
  if (point == nullptr) return 0.0f;
  return point->transform().position().y - transform().position().y;
}

// Undoes the hold of StartUnlockedAnimation and permits the next jump. isUnlockedAnimationPlayed
// is left set on purpose of order: it clears on landing, since clearing it here would let Update
// start the act again while the character is still near the top.
void Controller::ResetState() {
  if (auto* body = rb.get()) {
    body->useGravity = true;
    body->isKinematic = false;
  }
  isJumped = false;
}

void Controller::FinishAnimation() { transform().setLocalEulerAngles({0.0f, kFacingYaw, 0.0f}); }

void Controller::StartUnlockedAnimation() {
  // The body is frozen before the act begins, so the character performs at the height it has
  // reached instead of falling through it.
  if (auto* body = rb.get()) {
    body->useGravity = false;
    body->isKinematic = true;
  }
  isUnlockedAnimationPlayed = true;
  DisplayUnlockedMovement();
}

void Controller::FillAnimationsHashMap() { fillMaterialTable(); }

// Fun acts are looked up first, then the circle, the board and the plain moves. An item that fits
// none changes nothing, so the character just hangs. A side-on turn lasts until FinishAnimation
// restores the facing.
void Controller::DisplayUnlockedMovement() {
  if (const ActShowcase* showcase = actOf(item_)) {
    currentAnimationName = std::string(showcase->storedName);
    if (showcase->sideOn) transform().setLocalEulerAngles({0.0f, kSideOnYaw, 0.0f});
    (this->*(showcase->act))();
  } else if (item_ == boosters::names::kMagicalCircle) {
    currentAnimationName = item_;
    InvisiblePlayer();
    SpawnRing();
  } else if (item_ == boosters::names::kAirBoard) {
    currentAnimationName = item_;
    SpawnAirboard();
  } else if (isMove(item_)) {
    currentAnimationName = item_;
    if (auto* animator = anim.get()) animator->Play(item_);
  }
}

void Controller::SpawnRing() {
  if (auto* body = rb.get()) body->isKinematic = true;
  auto* point = jumpPoint.get();
  if (!ringsPrefab || point == nullptr) return;
  engine::GameObject& circle = gameObject().world().instantiate(ringsPrefab, transform().position(),
                                                                engine::identityRotation(), &point->transform());
  circle.name = std::string(boosters::names::kMagicalCircle);
  circle.transform().localScale = engine::Vector3(kCircleScale);
  // Overrides the spawn position given above: as the jump point's child, the circle is centred on
  // that point.
  circle.transform().localPosition = engine::Vector3(0.0f);
}

// Both lifts add to the current positions, so a second call would raise the character and the jump
// point again. The board is placed after them, and so hangs below the raised point.
void Controller::SpawnAirboard() {
  auto* point = jumpPoint.get();
  transform().setPosition(transform().position() + engine::Vector3(0.0f, kBoardCharacterLift, 0.0f));
  if (point == nullptr) return;
  point->transform().setPosition(point->transform().position() + engine::Vector3(0.0f, kBoardJumpPointLift, 0.0f));
  if (!flySawPrefab) return;
  engine::GameObject& board = gameObject().world().instantiate(flySawPrefab, transform().position(),
                                                               engine::identityRotation(), &point->transform());
  board.name = std::string(boosters::names::kAirBoard);
  board.transform().localPosition = {0.0f, -kBoardBelowJumpPoint, 0.0f};
}

// Clears what both endings share. The tag search covers the whole world, so anything carrying
// kFunTag is destroyed, whoever spawned it.
void Controller::clearAct() {
  if (auto* animator = anim.get()) animator->updateMode = engine::AnimatorUpdateMode::Normal;
  for (engine::GameObject* leftover : gameObject().world().findAllWithTag(kFunTag)) {
    gameObject().world().destroy(*leftover);
  }
  VisiblePlayer();
  hide(peeObject);
}

// Unlike the overload without a mode, this one does not call ResetState, so a held body stays
// held.
void Controller::ProcesAfterFun(const std::string& _mode) {
  if (_mode == kDouble) {
    if (auto* animator = anim.get()) animator->Play(jumpers::states::kIdle);
  }
  clearAct();
  hide(zorvelKastStuff);
  if (auto* body = bodyRenderer()) body->setMaterial(playerDefaultMaterial);
  animationPlayCount = 0;
}

void Controller::ProcesAfterFun() {
  clearAct();
  // Gravity takes the character back to the podium, where the landing starts the next round.
  ResetState();
  if (auto* body = bodyRenderer()) body->setMaterial(playerDefaultMaterial);
  animationPlayCount = 0;
}

}  // namespace tutorial
