// The lessons of levels 1 to 4, frame by frame: the move bar, the hand-over to the player at level 1, the
// landing help, then the one lesson that applies.
#include "tutorial/tutorial_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/settings_store.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "jumpers/move_catalogue.h"
#include "jumpers/player_manager.h"
#include "vocabulary/scene_names.h"
#include "vocabulary/settings_keys.h"

namespace tutorial {
namespace {

namespace names = boosters::names;
namespace states = jumpers::states;

constexpr int kFirstLevel = 1;
constexpr int kFunnyObjectLevel = 2;
constexpr int kRingsLevel = 3;
constexpr int kFlySawLevel = 4;
// The hints are zero-based positions among the children of `tutorial2`, so reordering that panel
// changes which hint a lesson shows.
constexpr int kSecondLessonHint = 2;
constexpr int kRingsHint = 3;
constexpr int kFlySawHint = 4;

// The lessons of level 1 read the level as the game does everywhere; those of levels 2 to 4 read 0 from a
// store without one, so a fresh store never starts them.
int level() { return keys::read(keys::LEVEL); }
int storedLevel() { return engine::settings().getInt(keys::LEVEL.name, 0); }
// The two tests compare with exactly 1 and exactly 0; a key holding another value is neither done
// nor not done.
bool done(const keys::IntKey& key) { return keys::read(key) == 1; }
bool notDone(const keys::IntKey& key) { return keys::read(key) == 0; }

// An empty handle is passed over, so a lesson still runs when one of its panels or texts is not
// set.
void show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (auto* target = object.get()) target->setActive(shown);
}

// An index past the end does nothing: with three children, index 3 is ignored. It only shows the
// child; the siblings keep their state.
void showChild(const engine::Handle<engine::GameObject>& parent, int index) {
  auto* panel = parent.get();
  if (panel == nullptr || index >= panel->transform().childCount()) return;
  panel->transform().child(index)->gameObject().setActive(true);
}

bool matchStarted() {
  const auto* director = game_flow::GameManager::instance.get();
  return director != nullptr && director->isStarted;
}

bool matchPaused() {
  const auto* director = game_flow::GameManager::instance.get();
  return director != nullptr && director->pauseMenuPanel && director->pauseMenuPanel->activeInHierarchy();
}

void setTimeScale(float scale) { engine::World::current().time.timeScale = scale; }

}  // namespace

const engine::CallTable& TutorialController::calls() const {
  // Built once, on the first call, and shared by all instances. Only the name listed here is
  // offered for calling by name.
  static const auto table =
      engine::CallTable::of<TutorialController>({{"SetAnimNormal", &TutorialController::SetAnimNormal}});
  return table;
}

void TutorialController::Start() {
  if (level() == kFirstLevel && notDone(keys::TUTORIAL_1)) {
    // The player stays switched off from here until Update finds both lessons of level 1 done.
    if (auto* player = playerManager.get()) player->setEnabled(false);
  }
}

void TutorialController::Update() {
  jumpers::PlayerManager* player = playerManager.get();
  if (player == nullptr || !player->anim) return;
  if (matchPaused()) {
    // The pause holds the lesson too: a sample move held as the game went away stops where it is, and what
    // the finger does under the panel answers nothing. A hold after Resume plays the sample on.
    if (player->anim->updateMode == engine::AnimatorUpdateMode::UnscaledTime) player->anim->speed = 0.0f;
    return;
  }
  AnimationBarProgress();

  if (level() == kFirstLevel && done(keys::TUTORIAL_1) && done(keys::TUTORIAL_2)) {
    // The lessons of level 1 leave the player's clips in real time; the match from here runs on game time.
    player->anim->updateMode = engine::AnimatorUpdateMode::Normal;
    player->setEnabled(true);
    // A finger still down from the lesson is the lesson's: taken as a new move it would start one just
    // before the landing.
    engine::Input::claimPointer();
    engine::Input::liftKeyFinger();
    setEnabled(false);
  }

  if (auto* body = player->rb.get()) {
    if (body->velocity().y < 0.0f && player->transform().position().y > kSecondLessonHeight &&
        player->anim->isName(states::kIdle)) {
      player->anim->Play(states::kLanding);
    }
  }

  if (level() == kFirstLevel && notDone(keys::TUTORIAL_1) && matchStarted()) {
    firstLesson();
  } else if (level() == kFirstLevel && notDone(keys::TUTORIAL_2)) {
    secondLesson();
  } else {
    funnyObjectLesson();
    // A lesson that has let the world go stays on until its praise, which comes as the key is written.
    if (storedLevel() == kRingsLevel && (notDone(keys::TUTORIAL_4) || awaitsBoosterPass_)) {
      boosterLesson({names::kRings, &TutorialController::isRingDetected, &TutorialController::passThroughTheCircleText,
                     kRingsHint, kRingsTimeScale, keys::TUTORIAL_4});
    }
    if (storedLevel() == kFlySawLevel && (notDone(keys::TUTORIAL_5) || awaitsBoosterPass_)) {
      boosterLesson({names::kFlySaw, &TutorialController::isFlySawDetected, &TutorialController::landOnAirboardText,
                     kFlySawHint, kFlySawTimeScale, keys::TUTORIAL_5});
    }
  }
}

void TutorialController::AnimationBarProgress() {
  const jumpers::PlayerManager* player = playerManager.get();
  if (player == nullptr || !player->anim) return;
  engine::Image* bar = animationBarImage.get();
  // A failed jumper hides the bar even in the middle of a move.
  if (!jumpers::isNonMoveState(player->anim->currentStateName()) && !player->isFailed) {
    show(animationProgressCanvas, true);
    if (bar != nullptr) bar->setFillAmount(player->anim->normalizedTime());
  } else {
    if (bar != nullptr) bar->setFillAmount(0.0f);
    show(animationProgressCanvas, false);
  }
}

// Speed 0 holds the clip at its current pose until playWhileHeld sets it back to 1. Setting the
// flag also keeps secondLesson from firing its own sample move.
void TutorialController::SetAnimNormal() {
  if (auto* player = playerManager.get(); player != nullptr && player->anim) player->anim->speed = 0.0f;
  isSamplePlayed = true;
}

void TutorialController::firstLesson() {
  jumpers::PlayerManager& player = *playerManager;
  const float y = player.transform().position().y;
  const bool rising = player.rb && player.rb->velocity().y > 0.0f;
  if (y > kFirstLessonHeight && rising && !isFirstTutorialDetected) {
    setTimeScale(0.0f);
    show(tapToDanceText, true);
    show(tutorial1, true);
    isFirstTutorialDetected = true;
    return;
  }
  if (!isFirstTutorialDetected) return;
  if (engine::Input::fingerHeld() && notDone(keys::TUTORIAL_1) && y > kFirstLessonHeight) {
    player.anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    playWhileHeld(firstAnimationBar.get(), firstTutorialAnimation.get());
    if (!test) {
      test = true;
      player.anim->SetTrigger(kSampleTrigger);
    }
  }
  if (engine::Input::fingerReleased()) freezeOnRelease(firstTutorialAnimation.get());
}

void TutorialController::secondLesson() {
  jumpers::PlayerManager& player = *playerManager;
  const bool falling = player.rb && player.rb->velocity().y < 0.0f;
  if (!matchStarted() || !player.playerTurn || !falling || player.transform().position().y >= kSecondLessonHeight ||
      !notDone(keys::TUTORIAL_2)) {
    return;
  }
  player.setEnabled(false);
  setTimeScale(0.0f);
  show(stickToLandingText, true);
  show(tutorial2, true);
  showChild(tutorial2, kSecondLessonHint);
  if (!isSamplePlayed) {
    isSamplePlayed = true;
    player.anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    player.anim->SetTrigger(kSampleTrigger);
  }
  if (engine::Input::fingerHeld()) playWhileHeld(secondAnimationBar.get(), secondTutorialAnimation.get());
  if (engine::Input::fingerReleased()) freezeOnRelease(secondTutorialAnimation.get());
}

void TutorialController::funnyObjectLesson() {
  if (storedLevel() != kFunnyObjectLevel || !notDone(keys::TUTORIAL_3)) return;
  // The marker's visibility is the switch: while it is active each frame sets the time scale back
  // to 0, and once it is hidden this method leaves the time alone.
  if (isFunnyObjectDetected) {
    // Held still until the tap: the objects can come so close that the player's own slow approach to them
    // starts in the frames after the lesson has stopped the world.
    if (tutorial3 && tutorial3->activeInHierarchy()) setTimeScale(0.0f);
    return;
  }
  engine::GameObject* group = gameObject().world().findByName(names::kFunnyObjects);
  const engine::Transform* first = group != nullptr ? group->transform().child(0) : nullptr;
  // Only the group's first child counts, and the distance is signed. An object at 10 with the
  // player at 8 gives 2.0 and waits; at 8.7 it gives 1.3 and stops the world. An object already
  // below the player also passes.
  if (first == nullptr || first->position().y - playerManager->transform().position().y >= kFunnyObjectReach) return;
  setTimeScale(0.0f);
  show(tapToCatchText, true);
  // Placed once, where the object is drawn now: the world stands still until the tap.
  if (auto* marker = tutorial3.get()) {
    const engine::Camera* camera = engine::Camera::main();
    auto* rect = marker->getComponent<engine::UiRect>();
    if (camera != nullptr && rect != nullptr) {
      // The projected point keeps only x and y, since the marker lies flat on the canvas.
      const engine::Vector3 onScreen = camera->worldToScreenPoint(first->position());
      rect->setPosition({onScreen.x, onScreen.y});
    }
    marker->setActive(true);
  }
  isFunnyObjectDetected = true;
}

void TutorialController::boosterLesson(const BoosterLesson& lesson) {
  jumpers::PlayerManager& player = *playerManager;
  if (awaitsBoosterPass_) {
    // "Well done!" once the rings have been passed or the board landed on, not before; a miss earns none,
    // and the lesson comes again in the next match.
    if (done(lesson.doneKey)) {
      show(successText, true);
      setEnabled(false);
    }
    return;
  }
  bool& detected = this->*lesson.detected;
  const engine::GameObject* booster = gameObject().world().findByName(lesson.boosterName);
  if (booster != nullptr && !detected &&
      player.transform().position().y - booster->transform().position().y < kBoosterReach) {
    setTimeScale(0.0f);
    show(this->*lesson.hint, true);
    player.setEnabled(false);
    detected = true;
    show(tutorial2, true);
    showChild(tutorial2, lesson.hintChild);
  }
  // Held still until the finger lets the world go: the booster's own slow motion, which its approach ray
  // starts about when the lesson does, must not release it.
  if (detected) setTimeScale(0.0f);
  if (engine::Input::fingerHeld() && detected) {
    if (player.anim->isName(states::kLanding) || player.anim->isName(states::kIdle)) {
      setTimeScale(lesson.timeScaleAfter);
      // The fall into the booster is seen in the same slow motion as the world around it.
      player.anim->updateMode = engine::AnimatorUpdateMode::Normal;
      show(tutorial2, false);
      awaitsBoosterPass_ = true;
      // The hold that let the world go is the lesson's: the jumper, given back by the booster, starts no
      // move from it on the way through.
      engine::Input::claimPointer();
      engine::Input::liftKeyFinger();
    } else {
      player.anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
      playWhileHeld(secondAnimationBar.get(), secondTutorialAnimation.get());
    }
  }
  if (engine::Input::fingerReleased() && detected) freezeOnRelease(secondTutorialAnimation.get());
}

// Needs a live player and animator, which Update checks before any lesson runs. Speed 1 undoes an
// earlier freeze, and the hint's animation pauses while the finger is down.
void TutorialController::playWhileHeld(engine::Image* bar, engine::Animator* hint) {
  engine::Animator& anim = *playerManager->anim;
  anim.speed = 1.0f;
  if (bar != nullptr) bar->setFillAmount(anim.normalizedTime());
  if (hint != nullptr) hint->setEnabled(false);
}

void TutorialController::freezeOnRelease(engine::Animator* hint) {
  // As in a match: a move that has scored and is only closing (its bar green) finishes when the finger
  // lets go; only a move let go in its body freezes.
  playerManager->anim->speed = playerManager->finishing() ? 1.0f : 0.0f;
  if (hint != nullptr) hint->setEnabled(true);
}

bool TutorialController::waitsForHold() const {
  // Comparing with exactly 0 works because the lessons set that very value. A finished booster
  // lesson has disabled this behaviour, so it answers false here.
  if (!isActiveAndEnabled() || gameObject().world().time.timeScale != 0.0f) return false;
  if (level() == kFirstLevel) return isFirstTutorialDetected || isSamplePlayed;
  return isRingDetected || isFlySawDetected;
}

// Turns false in the frame the lesson stops the world; from then on waitsForTap answers for as
// long as the marker is up.
bool TutorialController::teachesCatch() const {
  return storedLevel() == kFunnyObjectLevel && notDone(keys::TUTORIAL_3) && !isFunnyObjectDetected;
}

bool TutorialController::waitsForTap() const {
  const auto* marker = tutorial3.get();
  return isFunnyObjectDetected && marker != nullptr && marker->activeInHierarchy() &&
         gameObject().world().time.timeScale == 0.0f;
}

}  // namespace tutorial
