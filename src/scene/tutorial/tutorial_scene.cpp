// Building the lessons' hints. Every hint is hidden at the start; the tutorial shows them when it stops the
// world. The hints breathe on animators that run in real time, so they move while nothing else does.
#include "scene/tutorial/tutorial_scene.h"

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "presentation/object_deactivator.h"
#include "scene/jumpers/jumper_values.h"
#include "scene/jumpers/jumpers_scene.h"
#include "scene/jumpers/move_bar_tint.h"
#include "scene/match/match_pictures.h"
#include "scene/match/match_values.h"
#include "scene/match/ui_building.h"
#include "scene/parts/animator_pulse.h"
#include "scene/tutorial/tutorial_pictures.h"

namespace scene {
namespace {

namespace mv = match_values;
using engine::GameObject;
using engine::Vector2;
using ui::centred;
using ui::Place;

// --- the look of the hints, on the 1080 × 1920 reference canvas ---

// A cold, thin veil over the whole picture while time stands still: the world stays readable behind it.
constexpr engine::Color kFrost{0.62f, 0.84f, 1.0f, 0.3f};
// The hint card hangs high, under the score cards and the pause button: the camera keeps the jumper in the
// middle of the picture and what a lesson is about (the see-saw, the rings, the board) comes from below.
constexpr Place kHintCard{{0.5f, 1.0f}, {0.0f, -630.0f}, {960.0f, 400.0f}};
constexpr float kCardCorner = 56.0f;
// The hand on the card's left, its fingertip on a ripple that swells with each breath.
constexpr float kHand = 230.0f;
constexpr Vector2 kHandAt{-330.0f, 30.0f};
constexpr float kRipple = 130.0f;
// The words and the fill bar on the card's right.
constexpr float kWordsX = 115.0f;
constexpr Vector2 kWordsSize{690.0f, 90.0f};
// At this size every lesson's title fits the words' width with room to spare.
constexpr float kTitleText = 56.0f;
constexpr Vector2 kFillBarSize{620.0f, 44.0f};
constexpr engine::Color kFillBack{0.88f, 0.9f, 0.95f, 1.0f};
constexpr engine::Color kFillColor{1.0f, 0.8f, 0.18f, 1.0f};  // the gold of the move bar
// One breath every 1.1 s of real time, swelling the hand by 8 % and the ripple by 35 %: alive, calm.
constexpr float kBreathSeconds = 1.1f;
constexpr float kHandSwell = 0.08f;
constexpr float kRippleSwell = 0.35f;
// Once the lesson is done the hint swells once and is gone within a third of a second.
constexpr float kFadeSeconds = 0.3f;
// The marker on the funny object: a ring around it and the hand tapping its rim.
constexpr float kMarker = 240.0f;
constexpr float kMarkerRing = 14.0f;
constexpr float kMarkerHand = 200.0f;
constexpr float kMarkerSwell = 0.15f;
// Praise: big and gold under the jumper (the camera holds it in the middle of the picture), clear of the
// hint card that fades out above it, for a second and a half.
constexpr Place kPraise{{0.5f, 0.5f}, {0.0f, -300.0f}, {960.0f, 180.0f}};
constexpr float kPraiseSeconds = 1.5f;
constexpr float kPraiseSwell = 0.18f;

constexpr const char* kBreathe = "Breathe";
constexpr const char* kFade = "Fade";
constexpr const char* kFadeTrigger = "fade";  // what the player's jumper fires when a lesson is done
constexpr const char* kDeactive = "Deactive";

// A hint's breath and its way out: "Breathe" loops; the trigger "fade" leads to "Fade", which hides the
// hint at its end.
std::shared_ptr<const engine::AnimatorController> hintController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->clips.clips.push_back({kBreathe, kBreathSeconds, true, {}, {}});
  controller->clips.clips.push_back({kFade, kFadeSeconds, false, {{kFadeSeconds, kDeactive, ""}}, {}});
  engine::AnimatorState breathe;
  breathe.name = kBreathe;
  breathe.clip = kBreathe;
  engine::AnimatorState fade;
  fade.name = kFade;
  fade.clip = kFade;
  controller->states = {breathe, fade};
  controller->triggers = {kFadeTrigger};
  controller->transitions = {{std::string(engine::AnimatorTransition::kAnyState), kFadeTrigger, kFade}};
  controller->defaultState = kBreathe;
  controller->link();
  return controller;
}

// One state that plays once and hides its object: shown again, the object starts it over.
std::shared_ptr<const engine::AnimatorController> onceController(const char* state, float seconds) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->clips.clips.push_back({state, seconds, false, {{seconds, kDeactive, ""}}, {}});
  engine::AnimatorState once;
  once.name = state;
  once.clip = state;
  controller->states = {once};
  controller->defaultState = state;
  controller->link();
  return controller;
}

engine::Animator& realTimeAnimator(GameObject& object, std::shared_ptr<const engine::AnimatorController> controller) {
  auto& animator = object.addComponent<engine::Animator>(std::move(controller));
  animator.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  return animator;
}

void pulse(GameObject& piece, engine::Animator& animator, float swell, const std::string& onlyInState = "") {
  auto& beat = piece.addComponent<AnimatorPulse>();
  beat.animator = animator;
  beat.swell = swell;
  beat.onlyInState = onlyInState;
}

engine::Image& picture(GameObject& parent, const std::string& name, const Place& place, const std::string& sprite,
                       engine::Color color) {
  auto& image = ui::piece(parent, name, place).addComponent<engine::Image>();
  image.sprite = sprite;
  image.color = color;
  image.raycastTarget = false;
  return image;
}

// The card every held lesson shows: the hand pressing, a note that time stands still, the fill bar that
// follows the move. Returns the bar.
engine::Image& hintCard(GameObject& panel, const std::string& name, engine::Animator& breath) {
  auto& card = ui::card(panel, name, kHintCard, mv::kCard, kCardCorner);
  card.raycastTarget = false;
  GameObject& face = card.gameObject();
  const Vector2 fingertip = kHandAt + Vector2(-0.06f, -0.47f) * kHand;
  pulse(picture(face, name + " Ripple", centred(fingertip, {kRipple, kRipple}), pictures::ring(kRipple, 10.0f),
                mv::kPlayerColor)
            .gameObject(),
        breath, kRippleSwell);
  pulse(picture(face, name + " Hand", centred(kHandAt, {kHand, kHand}), pictures::pressingHand(), mv::kWhite)
            .gameObject(),
        breath, kHandSwell);
  ui::label(face, name + " Time Stands Still", "TIME STANDS STILL", centred({kWordsX, 165.0f}, {kWordsSize.x, 44.0f}),
            {32.0f, mv::kCalm});
  picture(face, name + " Fill Back", centred({kWordsX, -120.0f}, kFillBarSize),
          pictures::roundedRectangle(kFillBarSize, kFillBarSize.y * 0.5f), kFillBack);
  auto& fill = picture(face, name + " Fill Bar", centred({kWordsX, -120.0f}, kFillBarSize),
                       pictures::roundedRectangle(kFillBarSize, kFillBarSize.y * 0.5f), kFillColor);
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.setFillAmount(0.0f);
  return fill;
}

// A lesson's words over the card: what to do now, and a line on why. Hidden until its lesson shows it.
GameObject& hintWords(GameObject& panel, const std::string& name, const std::string& what, const std::string& why) {
  GameObject& words = ui::piece(panel, name, kHintCard);
  ui::label(words, name + " Title", what, centred({kWordsX, 85.0f}, kWordsSize), {kTitleText, mv::kInk});
  ui::label(words, name + " Line", why, centred({kWordsX, 8.0f}, {kWordsSize.x, 56.0f}),
            {mv::kCaptionText, mv::kSoftInk});
  words.setActive(false);
  return words;
}

struct HintPanel {
  GameObject* panel = nullptr;
  engine::Animator* breath = nullptr;
  engine::Image* fillBar = nullptr;
};

// A panel of children 0 (the frost) and 1 (the card); the lessons' words follow as children 2 on.
HintPanel hintPanel(GameObject& canvas, const std::string& name) {
  GameObject& panel = ui::fill(canvas, name);
  engine::Animator& breath = realTimeAnimator(panel, hintController());
  panel.addComponent<presentation::ObjectDeactivator>();
  auto& veil = ui::fill(panel, name + " Frost").addComponent<engine::Image>();
  veil.color = kFrost;
  veil.raycastTarget = false;
  engine::Image& fill = hintCard(panel, name + " Card", breath);
  panel.setActive(false);
  return {&panel, &breath, &fill};
}

}  // namespace

engine::Handle<tutorial::TutorialController> buildTutorial(GameObject& tutorialObject, const JumperParts& jumpers,
                                                           int sortingOrder) {
  engine::World& world = tutorialObject.world();
  world.beginBuild();
  tutorialObject.addComponent<engine::Canvas>().sortingOrder = sortingOrder;
  auto& controller = tutorialObject.addComponent<tutorial::TutorialController>();

  // The first lesson, on the way up: hold, and the move plays; let go, and it freezes.
  const HintPanel first = hintPanel(tutorialObject, "Tutorial 1");
  GameObject& tapToDance =
      hintWords(*first.panel, "Tap To Dance Text", "Hold to flip", "Let go before green, and it freezes");
  GameObject& letsPlay =
      hintWords(*first.panel, "Lets Play Text", "Let's play!", "Beat your rival before time runs out");

  // The second lesson and the two booster lessons share a card; their words are children 2, 3 and 4.
  const HintPanel second = hintPanel(tutorialObject, "Tutorial 2");
  GameObject& stickToLanding =
      hintWords(*second.panel, "Stick To Landing Text", "Let go on green", "A move must end before you land");
  GameObject& passThroughTheCircle =
      hintWords(*second.panel, "Pass Through The Circle Text", "Fall through the rings", "Finish your flip, then drop");
  GameObject& landOnAirboard =
      hintWords(*second.panel, "Land On Airboard Text", "Land on the board", "Finish your flip, then drop");

  // The funny-object lesson's marker, placed on the first object when the world stops: a ring around it,
  // the hand tapping its rim, the words beside it, and the frost around everything. A press on it catches.
  GameObject& marker = ui::piece(tutorialObject, "Tutorial 3", {{0.0f, 0.0f}, {0.0f, 0.0f}, {kMarker, kMarker}});
  engine::Animator& markerBeat = realTimeAnimator(marker, beatController({kBreathe}, kBreathSeconds));
  // Far wider than the screen, so it covers it wherever the marker sits.
  picture(marker, "Tutorial 3 Frost", centred({0.0f, 0.0f}, {5000.0f, 5000.0f}), "", kFrost);
  auto& target = marker.addComponent<engine::Image>();
  target.sprite = pictures::disc(kMarker);
  target.color = {1.0f, 1.0f, 1.0f, 0.0f};
  pulse(picture(marker, "Tutorial 3 Ring", centred({0.0f, 0.0f}, {kMarker, kMarker}),
                pictures::ring(kMarker, kMarkerRing), mv::kGold)
            .gameObject(),
        markerBeat, kMarkerSwell);
  // The fingertip on the ring's right, so the hand hangs clear of the objects stacked above the first.
  const Vector2 tapAt{kMarker * 0.45f, kMarker * 0.05f};
  picture(marker, "Tutorial 3 Hand", centred(tapAt - Vector2(-0.06f, -0.47f) * kMarkerHand, {kMarkerHand, kMarkerHand}),
          pictures::pressingHand(), mv::kWhite);
  // The words on a card at the marker's right: the player's lane is on the left of the picture.
  const Vector2 wordsSize{520.0f, 120.0f};
  auto& wordsCard =
      ui::card(marker, "Tap To Catch Text", centred({kMarker * 0.5f + 90.0f + wordsSize.x * 0.5f, -40.0f}, wordsSize),
               mv::kCard, wordsSize.y * 0.5f);
  wordsCard.raycastTarget = false;
  GameObject& tapToCatch = wordsCard.gameObject();
  ui::label(tapToCatch, "Tap To Catch Title", "Tap the bubble!", centred({0.0f, 0.0f}, wordsSize), {62.0f, mv::kInk});
  tapToCatch.setActive(false);
  auto& catchButton = marker.addComponent<engine::Button>();
  // The press itself catches: the player's reach for the object hides the marker before a release could.
  catchButton.clickOnPress = true;
  const engine::Handle<fun::PlayerFunController> fun = jumpers.playerFunController;
  catchButton.onClick.add([fun] {
    if (fun) fun->PlayFartAnimationForTutorial();
  });
  marker.setActive(false);

  // The praise after a lesson: one swell, then gone.
  GameObject& success = ui::piece(tutorialObject, "Success Text", kPraise);
  engine::Animator& praise = realTimeAnimator(success, onceController("Praise", kPraiseSeconds));
  success.addComponent<presentation::ObjectDeactivator>();
  pulse(success, praise, kPraiseSwell);
  ui::title(success, "Success Title", "Well done!", centred({0.0f, 0.0f}, {960.0f, 180.0f}),
            {mv::kTitleText + 8.0f, mv::kGold});
  success.setActive(false);

  // The lessons' bars follow the player's move, and turn green as the player's own does.
  for (engine::Image* bar : {first.fillBar, second.fillBar}) {
    auto& tint = bar->gameObject().addComponent<MoveBarTint>();
    tint.player = jumpers.playerManager;
    tint.fill = *bar;
    tint.bodyColor = kFillColor;
    tint.safeColor = jumper_values::kMoveBarSafe;
  }

  controller.playerManager = jumpers.playerManager;
  controller.tutorial2 = *second.panel;
  controller.secondTutorialAnimation = *second.breath;
  controller.secondAnimationBar = *second.fillBar;
  controller.tutorial3 = marker;
  controller.animationProgressCanvas = jumpers.animationProgressCanvas;
  controller.animationBarImage = jumpers.animationBarImage;
  controller.tapToDanceText = tapToDance;
  controller.stickToLandingText = stickToLanding;
  controller.letsPlayText = letsPlay;
  controller.tapToCatchText = tapToCatch;
  controller.passThroughTheCircleText = passThroughTheCircle;
  controller.landOnAirboardText = landOnAirboard;
  controller.tutorial1 = *first.panel;
  controller.firstTutorialAnimation = *first.breath;
  controller.firstAnimationBar = *first.fillBar;
  controller.successText = success;

  jumpers::PlayerManager& player = *jumpers.playerManager;
  player.tutorial1 = *first.panel;
  player.tutorial2 = *second.panel;
  player.successText = success;
  // Jumpers built without their fun acts (the match director's own tests) have no catch to end.
  if (fun::PlayerFunController* playerFun = jumpers.playerFunController.get()) {
    playerFun->tutorial3 = marker;
    playerFun->successText = success;
  }
  world.endBuild();
  return controller;
}

}  // namespace scene
