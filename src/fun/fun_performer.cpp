// The fun acts as both jumpers perform them.
#include "fun/fun_performer.h"

#include "game_flow/game_manager.h"
#include "jumpers/body_renderer.h"
#include "jumpers/move_catalogue.h"
#include "jumpers/score_vfx_controller.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_script.h"
#include "vocabulary/settings_keys.h"

namespace fun {
namespace {

// Performs a comic act from its row in the fun catalogue and supplies the steps that open and
// close it. performTag or a TurnInto method picks the row, and perform applies its state,
// material, props, sound and yaw. The sound, the replay and the final stop read
// currentAnimationName instead of the row, so it has to be set before perform and left alone until
// endAct. beginAct should come before perform, since it restores the time scale that a timed end
// counts in.
constexpr const char* kMainMusic = "Main Music";
// Where the props go, in world units from the jumper's feet.
constexpr engine::Vector3 kBalloonOffset{0.0f, 2.0f, 0.0f};
constexpr engine::Vector3 kTwinsOffset{0.0f, 0.5f, 0.0f};
constexpr engine::Vector3 kFartOffset{0.0f, -0.64f, 0.0f};
constexpr engine::Vector3 kBurstOffset{0.0f, 1.0f, 0.0f};
constexpr std::string_view kIdleState = jumpers::states::kIdle;

bool musicOn() { return keys::read(keys::MUSIC) == 1; }

// The tag must be spelled exactly as in kFunTypes, "Zorvel kast" with its small k included: any
// other tag gives nullptr, which is dereferenced here.
const FunType& row(std::string_view tag) { return *funTypeOfTag(tag); }

}  // namespace

void FunPerformer::Start() { fillMaterialTable(); }

void FunPerformer::fillMaterialTable() {
  funnyMaterialsDictionary.clear();
  // Entries past the end of the shorter array are ignored, so three names and two materials make
  // two entries. When a name is repeated, the later material wins.
  for (size_t i = 0; i < funnyAnimationsMaterials.size() && i < funnyAnimationsNames.size(); ++i) {
    funnyMaterialsDictionary[funnyAnimationsNames[i]] = funnyAnimationsMaterials[i];
  }
}

// Like its siblings below, this leaves currentAnimationName as it was, so a direct caller sets the
// name first or PlaySFX plays the previous one.
void FunPerformer::TurnIntoZombie() { perform(row("Zombie")); }
void FunPerformer::TurnIntoSpiderman() { perform(row("Spiderman")); }
void FunPerformer::TurnIntoSkeleton() { perform(row("Skeleton")); }
void FunPerformer::TurnIntoVelmo() { perform(row("Velmo")); }
void FunPerformer::TurnIntoSuperman() { perform(row("Superman")); }
void FunPerformer::TurnIntoBalloon() { perform(row("Balloon")); }
void FunPerformer::TurnIntoWing() { perform(row("Wing")); }
void FunPerformer::TurnIntoZorvelkast() { perform(row("Zorvel kast")); }
void FunPerformer::TurnIntoRobatDance() { perform(row("Robat Dance")); }
void FunPerformer::TurnIntoFart() { perform(row("Fart")); }
void FunPerformer::TurnIntoSplit() { perform(row("Split")); }
void FunPerformer::TurnIntoPenguin() { perform(row("Penguin")); }
void FunPerformer::TurnIntoPee() { perform(row("Pee")); }
void FunPerformer::TurnIntoBootyShow() { perform(row("Booty Show")); }

bool FunPerformer::performTag(std::string_view tag) {
  const FunType* type = funTypeOfTag(tag);
  if (type == nullptr) return false;
  // Stored before perform, whose PlaySFX call looks the sound up by this name.
  if (storesName(*type)) currentAnimationName = std::string(type->funName);
  perform(*type);
  return true;
}

void FunPerformer::perform(const FunType& type) {
  performedAct_ = std::string(type.funName);
  if (type.prop == FunProp::ZorvelKastStuff) {
    if (auto* stuff = zorvelKastStuff.get()) stuff->setActive(true);
  }
  if (type.playsState) {
    if (auto* animator = anim.get()) animator->Play(type.funName);
  }
  if (!type.material.empty()) {
    const auto found = funnyMaterialsDictionary.find(std::string(type.material));
    // A material name missing from the table leaves the body as it is, and the act goes on.
    if (found != funnyMaterialsDictionary.end()) {
      if (auto* body = bodyRenderer()) body->setMaterial(found->second);
    }
  }
  if (!type.playsState) InvisiblePlayer();
  addProp(type.prop);
  if (type.soundAtStart && heard()) PlaySFX();
  // Turning after addProp carries the props parented to the jumper round with it. An empty yaw
  // means no turn, which is different from a yaw of 0.
  if (const auto yaw = facing(type)) RotatePlayerToCamera(transform(), *yaw);
  // Acts without a state have no clip to call the end step, so it is scheduled by name: after 4
  // seconds for Split and 2 for Penguin.
  if (type.endsAfter > 0.0f) Invoke("ProcesAfterFun", type.endsAfter);
}

// The offset is added along the world axes, whichever way the parent faces. No tag is set here,
// yet endAct finds leftovers by kFunTag, so a prop must get that tag elsewhere to be removed
// there.
engine::GameObject& FunPerformer::propAt(const engine::ObjectTemplate& prop, const char* name, engine::Vector3 offset,
                                         engine::Transform& parent) {
  engine::GameObject& made =
      gameObject().world().instantiate(prop, transform().position() + offset, engine::identityRotation(), &parent);
  made.name = name;
  return made;
}

void FunPerformer::addProp(FunProp prop) {
  engine::Transform& jumper = transform();
  switch (prop) {
    case FunProp::Hat:
      if (velmoHatPrefab) propAt(velmoHatPrefab, "Hat", engine::Vector3(0.0f), jumper);
      break;
    case FunProp::Cape:
      if (supermanCapePrefab) propAt(supermanCapePrefab, "Cape", engine::Vector3(0.0f), jumper);
      break;
    case FunProp::Balloon:
      // Held from the jumper's first bone, so the balloon goes where the body goes.
      if (balloonPrefab && jumper.child(0) != nullptr)
        propAt(balloonPrefab, "Balloon", kBalloonOffset, *jumper.child(0));
      break;
    case FunProp::Wings:
      if (wingsPrefab) {
        engine::GameObject& wings = propAt(wingsPrefab, "Wings", engine::Vector3(0.0f), jumper);
        // Lines the wings up with the jumper's own axes, whichever way it faces when they are
        // made.
        wings.transform().localRotation = engine::identityRotation();
      }
      break;
    case FunProp::Twins:
      if (splitCharactersPrefab) propAt(splitCharactersPrefab, "Characters", kTwinsOffset, jumper);
      break;
    case FunProp::Penguin:
      if (penguinPrefab) {
        engine::GameObject& penguin = propAt(penguinPrefab, "Penguin", engine::Vector3(0.0f), jumper);
        penguin.transform().setLocalEulerAngles({0.0f, penguinYaw(), 0.0f});
      }
      break;
    case FunProp::PeeObject:
      if (auto* stream = peeObject.get()) stream->setActive(true);
      break;
    // perform has already shown zorvelKastStuff before playing the state, so nothing is left to
    // add.
    case FunProp::ZorvelKastStuff:
    case FunProp::None:
      break;
  }
}

void FunPerformer::PlaySFX() {
  // With the setting off, the main music's volume is left untouched too.
  if (!musicOn()) return;
  if (auto* sounds = presentation::AudioManager::instance.get()) {
    sounds->Play(currentAnimationName);
    sounds->SetVolume(kMainMusic, kMusicUnderAct);
  }
}

void FunPerformer::DisplayFartSmoke() {
  if (fartPrefab) propAt(fartPrefab, "Fart", kFartOffset, transform());
  if (heard()) PlaySFX();
}

void FunPerformer::RotatePlayerToCamera(engine::Transform& _object, float _angle) {
  _object.setLocalEulerAngles({0.0f, _angle, 0.0f});
}

void FunPerformer::InvisiblePlayer() {
  if (auto* body = bodyRenderer()) body->setVisible(false);
}

void FunPerformer::VisiblePlayer() {
  if (auto* body = bodyRenderer()) body->setVisible(true);
}

void FunPerformer::UndoSlowMotion() { gameObject().world().time.timeScale = 1.0f; }

bool FunPerformer::replayForDouble(const std::string& mode) {
  if (mode != kDouble) return false;
  animationPlayCount += 1;
  // The first "Double" end raises the count from 0 to 1 and replays; the second raises it to 2 and
  // returns false, so the act plays twice. The count is not reset here, so the caller's end step
  // must do it.
  if (animationPlayCount > 1) return false;
  if (auto* animator = anim.get()) animator->Play(currentAnimationName, 0.0f);
  PlaySFX();
  return true;
}

void FunPerformer::showBonus(int points) {
  auto* label = bonusScoreText.get();
  if (label == nullptr) return;
  const auto* start = bonusStartPosition.get();
  jumpers::releaseScoreLabel(*label, start != nullptr ? &start->transform() : nullptr, points, label->color);
}

void FunPerformer::beginAct(engine::GameObject* group) {
  if (auto* body = rb.get()) body->isKinematic = false;
  // The approach may have slowed or stopped time; at a scale of 0, an end scheduled in scaled
  // seconds would never arrive.
  UndoSlowMotion();
  if (auto* animator = anim.get()) animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  cameraZooms(kActZoom);
  burst();
  if (group != nullptr) gameObject().world().destroy(*group);
}

void FunPerformer::endAct(float restingYaw) {
  if (musicOn()) {
    if (auto* sounds = presentation::AudioManager::instance.get()) {
      // Stops the sound by the same name PlaySFX started it with.
      sounds->Stop(currentAnimationName);
      sounds->SetVolume(kMainMusic, 1.0f);
    }
  }
  if (auto* animator = anim.get()) animator->updateMode = engine::AnimatorUpdateMode::Normal;
  UndoSlowMotion();
  if (auto* director = game_flow::GameManager::instance.get()) director->isPlayingFunny = false;
  for (engine::GameObject* leftover : gameObject().world().findAllWithTag(kFunTag)) {
    gameObject().world().destroy(*leftover);
  }
  // Comes after the sweep above because burst tags its object "Fun" as well: made earlier, the
  // closing burst would be destroyed with the leftovers.
  burst();
  VisiblePlayer();
  RotatePlayerToCamera(transform(), restingYaw);
  // Done after every act, whether or not it changed the material, so no act has to remember what
  // it put on.
  if (auto* body = bodyRenderer()) body->setMaterial(defaultMaterial());
  cameraFollows();
}

void FunPerformer::passGroup(engine::GameObject& group) {
  gameObject().world().destroy(group);
  cameraFollows();
  UndoSlowMotion();
  if (auto* animator = anim.get()) {
    // Drops a reach that may still be playing.
    animator->Play(kIdleState);
    animator->updateMode = engine::AnimatorUpdateMode::Normal;
  }
}

void FunPerformer::cameraZooms(float zoom) {
  if (auto* view = camera()) {
    // Following and zooming are switched as a pair, here and in cameraFollows, so that one is on
    // while the other is off.
    view->isFollowing = false;
    view->isZooming = true;
    view->zoom = zoom;
  }
}

void FunPerformer::cameraFollows() {
  if (auto* view = camera()) {
    view->isFollowing = true;
    view->isZooming = false;
    view->zoom = kFollowZoom;
  }
}

void FunPerformer::burst() {
  if (!transitionParticlePrefab) return;
  engine::GameObject& made = propAt(transitionParticlePrefab, "Explosion", kBurstOffset, transform());
  made.tag = std::string(kFunTag);
}

bool FunPerformer::firstCatch() {
  if (caught_) return false;
  // Nothing in this class clears the flag, so one performer accepts one catch in its lifetime.
  caught_ = true;
  return true;
}

void FunPerformer::endStepCalled(std::string _mode) {
  // An empty mode takes the overload without arguments, which has no mode to test for a "Double"
  // replay.
  if (_mode.empty()) {
    ProcesAfterFun();
  } else {
    ProcesAfterFun(_mode);
  }
}

}  // namespace fun
