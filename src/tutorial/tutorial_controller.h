// TutorialController: the five lessons of levels 1 to 4. At the moment each lesson is about it stops the
// world (time scale 0), shows its hint and lets the held finger play the player's move in real time while
// everything else stands still: hold to play a move (level 1, on the way up), hold through the fall (level 1,
// below 7 on the way down), tap a funny object (level 2), fall through the circle (level 3), land on the air
// board (level 4). The actions that succeed mark each lesson done in the settings store; this behaviour only
// reads the keys. It also drives the move progress bar while the player's own jumper is switched off.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vocabulary/settings_keys.h"

namespace jumpers {
class PlayerManager;
}

namespace tutorial {

class TutorialController : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // Heights (scene units) at which the lessons of level 1 stop the world: above this on the way up...
  static constexpr float kFirstLessonHeight = 6.0f;
  // ...below this on the way down; above it a falling jumper still in "Idle" is put into "Landing".
  static constexpr float kSecondLessonHeight = 7.0f;
  // The funny-object lesson stops the world when the first object is less than this above the player.
  static constexpr float kFunnyObjectReach = 1.5f;
  // The ring and air-board lessons stop it when the player is less than this above the booster.
  static constexpr float kBoosterReach = 8.0f;
  // The world's pace after a ring or air-board lesson: slow, so the player sees itself go through.
  static constexpr float kRingsTimeScale = 0.3f;
  static constexpr float kFlySawTimeScale = 0.4f;
  // The trigger of the sample move the lessons of level 1 play; its clip reports the lesson done (Test).
  static constexpr const char* kSampleTrigger = "fly";

  engine::Handle<jumpers::PlayerManager> playerManager;  // (scene)
  bool isSamplePlayed = false;                           // the second lesson has fired its sample move
  bool isFunnyObjectDetected = false;
  bool isRingDetected = false;
  bool isFlySawDetected = false;
  bool isFirstTutorialDetected = false;                        // the first lesson has stopped the world
  bool test = false;                                           // the first lesson has fired its sample move
  engine::Handle<engine::GameObject> tutorial2;                // (scene) children 2, 3, 4: hints of lessons 2, 4, 5
  engine::Handle<engine::Animator> secondTutorialAnimation;    // (scene) the breathing of `tutorial2`'s hand
  engine::Handle<engine::Image> secondAnimationBar;            // (scene) the fill bar of `tutorial2`
  engine::Handle<engine::GameObject> tutorial3;                // (scene) the marker on the funny object
  engine::Handle<engine::GameObject> animationProgressCanvas;  // (scene)
  engine::Handle<engine::Image> animationBarImage;             // (scene)
  engine::Handle<engine::GameObject> tapToDanceText;           // (scene) the hints' words
  engine::Handle<engine::GameObject> stickToLandingText;
  engine::Handle<engine::GameObject> letsPlayText;  // never shown here
  engine::Handle<engine::GameObject> tapToCatchText;
  engine::Handle<engine::GameObject> passThroughTheCircleText;
  engine::Handle<engine::GameObject> landOnAirboardText;
  engine::Handle<engine::GameObject> tutorial1;             // (scene) the hint panel of the first lesson
  engine::Handle<engine::Animator> firstTutorialAnimation;  // (scene) the breathing of `tutorial1`'s hand
  engine::Handle<engine::Image> firstAnimationBar;          // (scene) the fill bar of `tutorial1`
  engine::Handle<engine::GameObject> successText;           // (scene) shown when a ring or board lesson succeeds

  void Start() override;
  void Update() override;

  void AnimationBarProgress();
  // For the scene's clips: the player's move stops, as if the sample had been played.
  void SetAnimNormal();
  const engine::CallTable& calls() const override;

  // Whether a lesson holds the world still and waits for the finger to hold (lessons 1, 2, 4 and 5) or to
  // tap the marker (lesson 3): for the autoplayer and the tests.
  bool waitsForHold() const;
  bool waitsForTap() const;
  // Whether the funny-object lesson is still ahead in this match.
  bool teachesCatch() const;

 private:
  void firstLesson();
  void secondLesson();
  void funnyObjectLesson();
  // The ring and air-board lessons differ only in their booster, hint and the pace they leave the world at.
  struct BoosterLesson {
    std::string_view boosterName;
    bool TutorialController::*detected;
    engine::Handle<engine::GameObject> TutorialController::*hint;
    int hintChild;
    float timeScaleAfter;
    const keys::IntKey& doneKey;  // written by the booster when the player gets through it
  };
  void boosterLesson(const BoosterLesson& lesson);
  // Holding plays the player's move in real time and fills `bar`; letting go freezes it (unless it has
  // scored and is only closing) and the hint breathes again.
  void playWhileHeld(engine::Image* bar, engine::Animator* hint);
  void freezeOnRelease(engine::Animator* hint);

  // A ring or air-board lesson has let the world go: the praise waits until the booster says it was passed.
  bool awaitsBoosterPass_ = false;
};

}  // namespace tutorial
