// The match's panels on the 1080 × 1920 canvas. Each panel covers the canvas and starts hidden; the match
// director shows them. Big pill buttons sit in the lower half where a thumb rests; titles sit high.
#include "scene/match/match_panels.h"

#include <string>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "engine/world.h"
#include "levels/game_config.h"
#include "scene/match/loading_caption.h"
#include "scene/match/match_pictures.h"
#include "scene/match/match_values.h"
#include "scene/match/panel_entrance.h"
#include "scene/match/ui_building.h"
#include "scene/match/unlock_caption.h"
#include "scene/match/unlock_pictures.h"
#include "scene/parts/animator_pulse.h"

namespace scene::panels {
namespace {

namespace mv = match_values;
using engine::Vector2;
using ui::centred;
using ui::LabelStyle;
using ui::Place;

// A press handler that calls one of the director's handlers, if the director is there.
std::function<void()> call(const Director& director, void (game_flow::GameManager::*handler)()) {
  return [director, handler] {
    if (director) (director.get()->*handler)();
  };
}

Place fromTop(float y, Vector2 size) { return {{0.5f, 1.0f}, {0.0f, -y}, size}; }
Place fromBottom(float y, Vector2 size) { return {{0.5f, 0.0f}, {0.0f, y}, size}; }

// A band across the whole window at its top (edge 1) or bottom (edge 0), `height` reference pixels tall.
engine::Image& band(engine::GameObject& panel, const std::string& name, float edge, float height) {
  engine::GameObject& object = ui::piece(panel, name, {{0.5f, edge}, {0.0f, 0.0f}, {0.0f, height}, {0.5f, edge}});
  auto& rect = *object.getComponent<engine::UiRect>();
  rect.anchorMin = {0.0f, edge};
  rect.anchorMax = {1.0f, edge};
  return object.addComponent<engine::Image>();
}

engine::GameObject& hiddenPanel(engine::GameObject& canvas, const std::string& name) {
  engine::GameObject& panel = ui::fill(canvas, name);
  panel.setActive(false);
  return panel;
}

// A result panel comes in only once the end-of-match motion has been seen.
engine::GameObject& resultPanel(engine::GameObject& canvas, const std::string& name) {
  engine::GameObject& panel = hiddenPanel(canvas, name);
  panel.addComponent<PanelEntrance>();
  return panel;
}

// The two sides side by side: names over scores, "VS" between, centred on `y` of the card.
ScoreRow scoreRow(engine::GameObject& card, const std::string& prefix, float y) {
  ScoreRow row;
  row.playerName = ui::label(card, prefix + " Player Name", "You", centred({-215.0f, y + 110.0f}, {390.0f, 60.0f}),
                             {mv::kCaptionText + 4.0f, mv::kPlayerInk});
  row.playerScore =
      ui::label(card, prefix + " Player Score", "0", centred({-215.0f, y}, {390.0f, 130.0f}), {110.0f, mv::kInk});
  ui::label(card, prefix + " Versus", "VS", centred({0.0f, y + 40.0f}, {100.0f, 70.0f}), {50.0f, mv::kSoftInk});
  row.aiNameRank = ui::label(card, prefix + " AI Name Rank", "", centred({215.0f, y + 110.0f}, {390.0f, 60.0f}),
                             {mv::kCaptionText + 4.0f, mv::kAiInk});
  row.aiScore = ui::label(card, prefix + " AI Score", "0", centred({215.0f, y}, {390.0f, 130.0f}), {110.0f, mv::kInk});
  return row;
}

engine::GameObject& cardObject(engine::GameObject& parent, const std::string& name, const Place& place) {
  return ui::card(parent, name, place, mv::kCard, mv::kCardCorner).gameObject();
}

// A score card of the in-game bar: the side's name over its shown score, a stripe of the side's colour,
// and a quick swell ("Blink") each time a floating score label lands on it.
engine::GameObject& scoreCard(engine::GameObject& panel, const std::string& sideName, const Place& place,
                              engine::Color side, engine::Color ink, engine::Handle<engine::Text>& nameLabel,
                              engine::Handle<engine::Text>& scoreLabel, engine::Handle<engine::Animator>& blink) {
  // The name the floating score labels look for.
  const std::string name = sideName + " Score Background Image";
  auto& face = ui::card(panel, name, place, mv::kCard, 48.0f);
  // Only shows the score: a finger held on it still plays, as anywhere off the buttons.
  face.raycastTarget = false;
  engine::GameObject& card = face.gameObject();
  // From the bottom: the stripe, the score, the name, each clear of the next.
  const float inside = mv::kScoreCard.x - 40.0f;
  nameLabel =
      ui::label(card, sideName + " Name", "", {{0.5f, 1.0f}, {0.0f, -38.0f}, {inside, 56.0f}}, {mv::kCaptionText, ink});
  scoreLabel = ui::label(card, sideName + " Score", "0", {{0.5f, 0.0f}, {0.0f, 84.0f}, {inside, 100.0f}},
                         {mv::kScoreText, mv::kInk});
  ui::card(card, sideName + " Stripe", {{0.5f, 0.0f}, {0.0f, 18.0f}, {inside - 60.0f, 12.0f}}, side, 6.0f)
      .raycastTarget = false;
  auto& animator = card.addComponent<engine::Animator>(blinkController(mv::kScoreBlinkSeconds));
  auto& pulse = card.addComponent<AnimatorPulse>();
  pulse.animator = animator;
  pulse.swell = mv::kScoreBlinkSwell;
  pulse.onlyInState = "Blink";
  blink = animator;
  return card;
}

}  // namespace

StartMenu buildStartMenu(engine::GameObject& canvas, const Director& director) {
  StartMenu menu;
  engine::GameObject& panel = hiddenPanel(canvas, "Start Menu Panel");
  menu.panel = panel;
  ui::title(panel, "Game Title", "Seesaw Duel", centred({0.0f, 640.0f}, {960.0f, 170.0f}),
            {mv::kTitleText + 12.0f, mv::kWhite});
  ui::title(panel, "Tagline", "Bounce. Flip. Outscore.", centred({0.0f, 510.0f}, {900.0f, 70.0f}), {48.0f, mv::kWhite});

  engine::GameObject& card = cardObject(panel, "Opponent Card", centred({0.0f, 90.0f}, {860.0f, 600.0f}));
  ui::label(card, "Opponent Caption", "YOUR NEXT RIVAL", centred({0.0f, 200.0f}, {760.0f, 56.0f}),
            {mv::kCaptionText, mv::kSoftInk});
  auto& avatar =
      ui::piece(card, "Opponent Avatar", centred({0.0f, 75.0f}, {170.0f, 170.0f})).addComponent<engine::Image>();
  avatar.sprite = pictures::disc(170.0f);
  avatar.color = mv::kAiColor;
  ui::emoji(avatar.gameObject(), "Opponent Face", "🤸", centred({0.0f, 0.0f}, {130.0f, 130.0f}), 110.0f);
  menu.opponentName =
      ui::label(card, "Opponent Name", "", centred({0.0f, -70.0f}, {780.0f, 110.0f}), {104.0f, mv::kInk});
  engine::GameObject& pill =
      ui::card(card, "Opponent Rank Pill", centred({0.0f, -200.0f}, {560.0f, 100.0f}), mv::kAiTint, 50.0f).gameObject();
  ui::emoji(pill, "Opponent Rank Trophy", "🏆", {{0.0f, 0.5f}, {62.0f, 0.0f}, {70.0f, 70.0f}}, 62.0f);
  menu.opponentInfo =
      ui::label(pill, "Opponent Rank", "", centred({35.0f, 0.0f}, {430.0f, 80.0f}), {mv::kBodyText, mv::kAiInk});
  // The player's level on a badge astride the card's top edge: where the player stands, over whom they face.
  engine::GameObject& badge =
      ui::card(card, "Level Badge", {{0.5f, 1.0f}, {0.0f, 0.0f}, {320.0f, 90.0f}}, mv::kCalm, 45.0f).gameObject();
  menu.level = ui::label(badge, "Level", "", centred({0.0f, 0.0f}, {280.0f, 80.0f}),
                         {mv::kBodyText, mv::kWhite, engine::TextAlignment::Center, engine::FontFace::Outlined});

  ui::pillButton(panel, "Play Button", "PLAY", centred({0.0f, -420.0f}, {720.0f, 220.0f}), mv::kGo, 100.0f,
                 call(director, &game_flow::GameManager::PlayButtonClicked));
  pictures::defineIcons(static_cast<int>(mv::kIconButton));
  menu.soundButton = ui::iconButton(panel, "Sound Button", pictures::kSoundOn,
                                    {{1.0f, 1.0f}, {-110.0f, -110.0f}, {mv::kIconButton, mv::kIconButton}},
                                    call(director, &game_flow::GameManager::MusicButtonClicked))
                         .gameObject()
                         .getComponent<engine::Image>();
  ui::title(panel, "How To Play", mv::kTheRule, fromBottom(150.0f, {920.0f, 64.0f}),
            {mv::kCaptionText + 4.0f, mv::kWhite});
  return menu;
}

InGame buildInGame(engine::GameObject& canvas, const Director& director) {
  InGame game;
  engine::GameObject& panel = hiddenPanel(canvas, "In Game Panel");
  game.panel = panel;
  game.playerScoreDisplay =
      scoreCard(panel, "Player", {{0.0f, 1.0f}, {40.0f, -mv::kTopMargin}, mv::kScoreCard, {0.0f, 1.0f}},
                mv::kPlayerColor, mv::kPlayerInk, game.playerName, game.playerScore, game.playerScoreBlink);
  game.playerName->text = "You";
  game.aiScoreDisplay = scoreCard(panel, "AI", {{1.0f, 1.0f}, {-40.0f, -mv::kTopMargin}, mv::kScoreCard, {1.0f, 1.0f}},
                                  mv::kAiColor, mv::kAiInk, game.aiName, game.aiScore, game.aiScoreBlink);

  // The timer: a dark disc, the coloured share of the match left over it (clockwise from 12 o'clock), and
  // a white clock face in the middle, so the share reads as a ring. The whole beats once it is red.
  const Vector2 timerSize{mv::kTimerSize, mv::kTimerSize};
  engine::GameObject& timer = ui::piece(panel, "Timer", fromTop(mv::kTopMargin + mv::kTimerSize * 0.5f, timerSize));
  auto& back = ui::fill(timer, "Timer Back").addComponent<engine::Image>();
  back.sprite = pictures::disc(mv::kTimerSize);
  back.color = mv::kShadow;
  auto& share = ui::fill(timer, "Timer Image").addComponent<engine::Image>();
  share.sprite = pictures::disc(mv::kTimerSize);
  share.color = mv::kTimerColor;
  share.fillMethod = engine::FillMethod::Radial360;
  const float face = mv::kTimerSize - 2.0f * mv::kTimerRing;
  auto& clockFace = ui::piece(timer, "Timer Face", centred({0.0f, 0.0f}, {face, face})).addComponent<engine::Image>();
  clockFace.sprite = pictures::disc(face);
  // The clock only shows the time: a finger held on it still plays.
  for (engine::Image* piece : {&back, &share, &clockFace}) piece->raycastTarget = false;
  ui::emoji(timer, "Timer Clock", "⏱", centred({0.0f, 0.0f}, {100.0f, 100.0f}), 92.0f);
  auto& alarm = timer.addComponent<engine::Animator>(beatController({"Alarm"}, mv::kTimerBeatSeconds));
  alarm.setEnabled(false);
  auto& beat = timer.addComponent<AnimatorPulse>();
  beat.animator = alarm;
  beat.swell = mv::kTimerBeatSwell;
  game.timerImage = share;
  game.timerAnim = alarm;

  // The level under the timer, on a small card like the scores': where the match stands in the climb.
  auto& levelFace = ui::card(panel, "Level Card",
                             fromTop(mv::kTopMargin + mv::kTimerSize + 20.0f + mv::kLevelCard.y * 0.5f, mv::kLevelCard),
                             mv::kCard, mv::kLevelCard.y * 0.5f);
  // Only shows the level: a finger held on it still plays.
  levelFace.raycastTarget = false;
  engine::GameObject& levelCard = levelFace.gameObject();
  game.level = ui::label(levelCard, "In Game Level", "", centred({0.0f, 0.0f}, mv::kLevelCard - Vector2(40.0f, 10.0f)),
                         {mv::kCaptionText, mv::kInk});

  // Under the player's card, in the corner: out of the way of the jumpers, found at once when needed.
  pictures::defineIcons(static_cast<int>(mv::kIconButton));
  ui::iconButton(
      panel, "Pause Button", pictures::kPause,
      {{0.0f, 1.0f},
       {40.0f + mv::kPauseButton * 0.5f, -(mv::kTopMargin + mv::kScoreCard.y + 30.0f + mv::kPauseButton * 0.5f)},
       {mv::kPauseButton, mv::kPauseButton}},
      call(director, &game_flow::GameManager::PauseButtonClicked));
  return game;
}

engine::Handle<engine::GameObject> buildPauseMenu(engine::GameObject& canvas, const Director& director) {
  engine::GameObject& panel = hiddenPanel(canvas, "Pause Menu Panel");
  ui::shade(panel, "Pause Shade", mv::kShade);
  engine::GameObject& card = cardObject(panel, "Pause Card", centred({0.0f, 0.0f}, {820.0f, 1000.0f}));
  ui::label(card, "Pause Title", "PAUSED", centred({0.0f, 360.0f}, {700.0f, 130.0f}), {100.0f, mv::kInk});
  ui::pillButton(card, "Resume Button", "RESUME", centred({0.0f, 150.0f}, {640.0f, 190.0f}), mv::kGo, 80.0f,
                 call(director, &game_flow::GameManager::ResumeButtonClicked));
  ui::pillButton(card, "Retry Button", "RETRY", centred({0.0f, -80.0f}, mv::kSecondButton), mv::kAgain,
                 mv::kSecondButtonText, call(director, &game_flow::GameManager::RetryButtonClicked));
  ui::pillButton(card, "Main Menu Button", "MAIN MENU", centred({0.0f, -290.0f}, mv::kSecondButton), mv::kCalm,
                 mv::kSecondButtonText, call(director, &game_flow::GameManager::MainMenuButtonClicked));
  return panel;
}

WinMenu buildWinMenu(engine::GameObject& canvas, const Director& director) {
  WinMenu menu;
  engine::GameObject& panel = resultPanel(canvas, "Win Menu Panel");
  menu.panel = panel;
  // A light shade only: the winner's leap and the confetti stay in view behind the card.
  ui::shade(panel, "Win Shade", mv::kLightShade);
  ui::title(panel, "Win Title", "YOU WIN!", centred({0.0f, mv::kResultTitleY}, {960.0f, 170.0f}), {130.0f, mv::kGold});
  ui::emoji(panel, "Win Trophy", "🏆", centred({0.0f, 480.0f}, {170.0f, 170.0f}), 140.0f);

  // Taller than the scores need at the top: how the match was won heads it, as "Bad landing!" heads the
  // fail card.
  engine::GameObject& card = cardObject(panel, "Win Card", centred({0.0f, 60.0f}, {900.0f, 640.0f}));
  menu.reason =
      ui::label(card, "Win Reason", "", centred({0.0f, 255.0f}, {840.0f, 70.0f}), {mv::kCaptionText + 6.0f, mv::kInk});
  menu.scores = scoreRow(card, "Win", 60.0f);
  ui::card(card, "Win Divider", centred({0.0f, -30.0f}, {760.0f, 6.0f}), mv::kDivider, 3.0f);
  ui::label(card, "Next Rival Caption", "NEXT RIVAL", centred({0.0f, -100.0f}, {760.0f, 56.0f}),
            {mv::kCaptionText, mv::kSoftInk});
  menu.nextOpponent = ui::label(card, "Next Rival", "", centred({0.0f, -200.0f}, {840.0f, 100.0f}), {68.0f, mv::kInk});

  ui::pillButton(panel, "Next Game Button", "NEXT GAME", centred({0.0f, -440.0f}, mv::kMainButton), mv::kGo,
                 mv::kMainButtonText, call(director, &game_flow::GameManager::NextGameButtonClicked));
  ui::pillButton(panel, "Main Menu Button", "MAIN MENU", centred({0.0f, -660.0f}, mv::kSecondButton), mv::kCalm,
                 mv::kSecondButtonText, call(director, &game_flow::GameManager::MainMenuButtonClicked));
  return menu;
}

LoseMenu buildLoseMenu(engine::GameObject& canvas, const Director& director) {
  LoseMenu menu;
  engine::GameObject& panel = resultPanel(canvas, "Lose Menu Panel");
  menu.panel = panel;
  ui::shade(panel, "Lose Shade", mv::kLightShade);
  // The words depend on how close the loss was; the director writes them.
  menu.title =
      ui::title(panel, "Lose Title", "", centred({0.0f, mv::kResultTitleY}, {960.0f, 170.0f}), {130.0f, mv::kWhite});
  menu.hint = ui::title(panel, "Lose Hint", "", centred({0.0f, 520.0f}, {960.0f, 64.0f}),
                        {mv::kCaptionText + 4.0f, mv::kWhite});

  engine::GameObject& card = cardObject(panel, "Lose Card", centred({0.0f, 150.0f}, {900.0f, 420.0f}));
  menu.scores = scoreRow(card, "Lose", -30.0f);

  ui::pillButton(panel, "Retry Button", "RETRY", centred({0.0f, -300.0f}, mv::kMainButton), mv::kAgain,
                 mv::kMainButtonText, call(director, &game_flow::GameManager::RetryButtonClicked));
  ui::pillButton(panel, "Main Menu Button", "MAIN MENU", centred({0.0f, -520.0f}, mv::kSecondButton), mv::kCalm,
                 mv::kSecondButtonText, call(director, &game_flow::GameManager::MainMenuButtonClicked));
  return menu;
}

FailMenu buildFailMenu(engine::GameObject& canvas, const Director& director) {
  FailMenu menu;
  engine::GameObject& panel = resultPanel(canvas, "Fail Menu Panel");
  menu.panel = panel;
  ui::shade(panel, "Fail Shade", mv::kLightShade);
  ui::title(panel, "Fail Title", "OUCH!", centred({0.0f, mv::kResultTitleY}, {960.0f, 170.0f}), {140.0f, mv::kWhite});
  ui::emoji(panel, "Fail Crash", "💥", centred({0.0f, 470.0f}, {180.0f, 180.0f}), 150.0f);

  // Why the match ended, and the one thing to do differently.
  engine::GameObject& card = cardObject(panel, "Fail Card", centred({0.0f, 130.0f}, {900.0f, 440.0f}));
  ui::label(card, "Fail Reason", "Bad landing!", centred({0.0f, 150.0f}, {800.0f, 100.0f}),
            {mv::kHeadingText, mv::kInk});
  // What the player came down in: a sentence too long for one line at a readable size on a landscape
  // window, so it breaks onto two.
  menu.reason = ui::label(card, "Fail Tip 1", "You came down in the middle of a move.",
                          centred({0.0f, 30.0f}, {820.0f, 120.0f}), {mv::kCaptionText, mv::kSoftInk});
  menu.reason->wrap = true;
  ui::label(card, "Fail Tip 2", std::string(mv::kTheRule) + ":", centred({0.0f, -90.0f}, {820.0f, 56.0f}),
            {mv::kCaptionText, mv::kSoftInk});
  ui::label(card, "Fail Tip 3", "a move must end before you land.", centred({0.0f, -150.0f}, {820.0f, 56.0f}),
            {mv::kCaptionText, mv::kSoftInk});

  ui::pillButton(panel, "Retry Button", "RETRY", centred({0.0f, -300.0f}, mv::kMainButton), mv::kAgain,
                 mv::kMainButtonText, call(director, &game_flow::GameManager::RetryButtonClicked));
  ui::pillButton(panel, "Main Menu Button", "MAIN MENU", centred({0.0f, -520.0f}, mv::kSecondButton), mv::kCalm,
                 mv::kSecondButtonText, call(director, &game_flow::GameManager::MainMenuButtonClicked));
  return menu;
}

Registration buildRegistration(engine::GameObject& canvas, const Director& director) {
  Registration registration;
  engine::GameObject& panel = hiddenPanel(canvas, "Player Register Name Panel");
  registration.panel = panel;
  ui::shade(panel, "Register Shade", mv::kShade);
  engine::GameObject& card = cardObject(panel, "Register Card", centred({0.0f, 120.0f}, {900.0f, 780.0f}));
  ui::emoji(card, "Register Wave", "👋", centred({0.0f, 270.0f}, {150.0f, 150.0f}), 120.0f);
  ui::label(card, "Register Title", "What's your name?", centred({0.0f, 140.0f}, {800.0f, 100.0f}), {76.0f, mv::kInk});
  ui::label(card, "Register Hint", "Your rivals will know you by it", centred({0.0f, 62.0f}, {800.0f, 56.0f}),
            {mv::kCaptionText, mv::kSoftInk});

  const Vector2 fieldSize{760.0f, 150.0f};
  engine::GameObject& field = ui::piece(card, "Name Field", centred({0.0f, -80.0f}, fieldSize));
  auto& fieldFace = field.addComponent<engine::Image>();
  fieldFace.sprite = pictures::roundedRectangle(fieldSize, 40.0f);
  fieldFace.color = mv::kFieldColor;
  auto& input = field.addComponent<engine::InputField>();
  input.placeholder = "Your name";
  input.characterLimit = mv::kNameCharacterLimit;
  input.showsCharacterCount = true;
  input.countFontSize = mv::kCaptionText;
  input.fontSize = 60.0f;
  input.padding = 40.0f;
  input.textColor = mv::kInk;
  input.placeholderColor = mv::kSoftInk;
  registration.nameField = input;

  ui::pillButton(card, "OK Button", "OK", centred({0.0f, -275.0f}, {560.0f, 170.0f}), mv::kGo, 80.0f,
                 call(director, &game_flow::GameManager::OKButtonClicked));
  return registration;
}

Unlock buildUnlock(engine::GameObject& canvas, const Director& director) {
  Unlock unlock;
  engine::GameObject& panel = hiddenPanel(canvas, "Unlock Panel");
  unlock.panel = panel;
  // Dark bands top and bottom for the words; the middle stays clear for the showcase character.
  auto& top = band(panel, "Unlock Top Band", 1.0f, 720.0f);
  top.sprite = pictures::verticalGradient("Unlock Top", mv::kShade, {mv::kShade.r, mv::kShade.g, mv::kShade.b, 0.0f});
  auto& bottom = band(panel, "Unlock Bottom Band", 0.0f, 600.0f);
  bottom.sprite =
      pictures::verticalGradient("Unlock Bottom", {mv::kShade.r, mv::kShade.g, mv::kShade.b, 0.0f}, mv::kShade);

  ui::title(panel, "Unlock Title", "NEW UNLOCK!", fromTop(130.0f, {960.0f, 140.0f}), {104.0f, mv::kGold});
  // A small badge of the item under the title: the showcase character below performs it at full size.
  constexpr float kFrame = 160.0f;
  constexpr float kPicture = 138.0f;
  constexpr float kScale = kPicture / 300.0f;
  auto& frame = ui::piece(panel, "Unlock Frame", fromTop(282.0f, {kFrame, kFrame})).addComponent<engine::Image>();
  frame.sprite = pictures::disc(kFrame);
  frame.color = mv::kGold;
  engine::GameObject& picture =
      ui::piece(frame.gameObject(), "Unlock Item Image", centred({0.0f, 0.0f}, {kPicture, kPicture}));
  auto& card = picture.addComponent<engine::Image>();
  card.sprite = pictures::disc(kPicture);
  // Children 0 and 1 are the extras the director shows for "Alfa Bird" and "UP!": a feather drifting
  // beside the bird, a cloud under the balloon. Both start hidden.
  ui::emoji(picture, "Alfa Bird Extra", "🪶", centred({115.0f * kScale, 105.0f * kScale}, Vector2(110.0f * kScale)),
            90.0f * kScale)
      .gameObject()
      .setActive(false);
  ui::emoji(picture, "UP! Extra", "☁", centred({-105.0f * kScale, -100.0f * kScale}, Vector2(120.0f * kScale)),
            100.0f * kScale)
      .gameObject()
      .setActive(false);
  auto& glyph =
      ui::emoji(picture, "Unlock Item Picture", "🎁", centred({0.0f, 0.0f}, Vector2(200.0f * kScale)), 180.0f * kScale);
  auto& animator = picture.addComponent<engine::Animator>(unlockPictureController(mv::unlockItems()));
  auto& shownPicture = picture.addComponent<UnlockPicture>();
  shownPicture.animator = animator;
  shownPicture.picture = glyph;
  auto& pulse = picture.addComponent<AnimatorPulse>();
  pulse.animator = animator;
  pulse.swell = mv::kUnlockSwell;
  unlock.itemImage = card;

  unlock.itemName = ui::title(panel, "Unlocked Item Name", "", fromTop(400.0f, {960.0f, 110.0f}), {88.0f, mv::kWhite});
  // What the item is, under its name, and where the player meets it, over the button: both follow the name.
  auto& caption = panel.addComponent<UnlockCaption>();
  caption.itemName = unlock.itemName;
  caption.kind =
      ui::title(panel, "Unlock Kind", "", fromTop(495.0f, {960.0f, 64.0f}), {mv::kCaptionText + 6.0f, mv::kGold});
  caption.hint =
      ui::title(panel, "Unlock Hint", "", fromBottom(400.0f, {960.0f, 64.0f}), {mv::kCaptionText + 6.0f, mv::kWhite});
  ui::pillButton(panel, "Unlock Button", "COOL!", fromBottom(240.0f, mv::kMainButton), mv::kGo, mv::kMainButtonText,
                 call(director, &game_flow::GameManager::UnlockButtonClicked));
  return unlock;
}

Editor buildEditor(engine::GameObject& canvas) {
  Editor editor;
  engine::GameObject& panel = hiddenPanel(canvas, "Editor Panel");
  editor.panel = panel;
  auto& manager = panel.addComponent<game_flow::EditorManager>();
  editor.manager = manager;
  const engine::Handle<game_flow::EditorManager> handle = manager;

  ui::shade(panel, "Editor Shade", {0.08f, 0.09f, 0.14f, 0.92f});
  engine::GameObject& card = cardObject(panel, "Editor Card", centred({0.0f, 0.0f}, {900.0f, 940.0f}));
  ui::label(card, "Editor Title", "Developer settings", centred({0.0f, 360.0f}, {800.0f, 90.0f}), {64.0f, mv::kInk});
  ui::label(card, "Fun Mode Caption", "Fun mode", centred({0.0f, 250.0f}, {760.0f, 56.0f}),
            {mv::kCaptionText, mv::kSoftInk, engine::TextAlignment::Left});

  const Vector2 rowSize{760.0f, 130.0f};
  engine::GameObject& list = ui::piece(card, "Fun Mode Dropdown", centred({0.0f, 150.0f}, rowSize));
  auto& listFace = list.addComponent<engine::Image>();
  listFace.sprite = pictures::roundedRectangle(rowSize, 32.0f);
  listFace.color = mv::kFieldColor;
  auto& dropdown = list.addComponent<engine::Dropdown>();
  // One entry per fun mode, by index: 2 offers the fun buttons, the others go straight to the act.
  dropdown.options = {"0: straight to the act", "1: straight to the act", "2: fun buttons", "3: straight to the act"};
  dropdown.textColor = mv::kInk;
  dropdown.onValueChanged.add([handle](int) {
    if (handle) handle->EditorHandler();
  });
  manager.dropdown = dropdown;

  const Vector2 boxSize{110.0f, 110.0f};
  engine::GameObject& box = ui::piece(card, "Register Toggle", centred({-325.0f, -40.0f}, boxSize));
  auto& boxFace = box.addComponent<engine::Image>();
  boxFace.sprite = pictures::roundedRectangle(boxSize, 26.0f);
  boxFace.color = mv::kFieldColor;
  auto& check = ui::card(box, "Register Checkmark", centred({0.0f, 0.0f}, {66.0f, 66.0f}), mv::kGo, 16.0f);
  auto& toggle = box.addComponent<engine::Toggle>();
  toggle.graphic = check;
  toggle.onValueChanged.add([handle](bool) {
    if (handle) handle->ToggleManager();
  });
  manager.toggle = toggle;
  ui::label(card, "Register Toggle Caption", "Register", centred({90.0f, -40.0f}, {560.0f, 70.0f}),
            {mv::kBodyText, mv::kInk, engine::TextAlignment::Left});

  ui::pillButton(card, "Save Button", "SAVE", centred({0.0f, -300.0f}, {560.0f, 160.0f}), mv::kCalm,
                 mv::kSecondButtonText + 10.0f, [handle] {
                   if (handle) handle->SaveButtonClicked();
                 });
  return editor;
}

Loading buildLoading(engine::World& world) {
  Loading loading;
  engine::GameObject& panel = world.createObject("Loading Panel");
  // Its own canvas over every other, so nothing of the scene shows before the level is ready.
  panel.addComponent<engine::Canvas>().sortingOrder = mv::kLoadingSortingOrder;
  loading.panel = panel;
  auto& sky = ui::fill(panel, "Loading Background").addComponent<engine::Image>();
  sky.sprite = pictures::verticalGradient("Loading", mv::kLoadingTop, mv::kLoadingBottom);
  ui::title(panel, "Loading Title", "Seesaw Duel", centred({0.0f, 450.0f}, {960.0f, 170.0f}),
            {mv::kTitleText + 12.0f, mv::kWhite});
  ui::emoji(panel, "Loading Acrobat", "🤸", centred({0.0f, 225.0f}, {230.0f, 230.0f}), 190.0f);
  // Dark words on the pale sky of the loading picture: 6 : 1 at its top, 8.6 : 1 at its foot. A failure's
  // reason can be long (a web address, given twice when the fetch names it too): it breaks onto up to six
  // lines at a readable size.
  loading.caption = ui::label(panel, "Loading Text", "Loading...", centred({0.0f, 30.0f}, {960.0f, 70.0f}),
                              {mv::kBodyText, mv::kInk});
  auto& detail =
      ui::label(panel, "Loading Detail", "", centred({0.0f, -190.0f}, {980.0f, 360.0f}), {mv::kCaptionText, mv::kInk});
  detail.wrap = true;
  // What the player can do about a level that cannot be loaded, under the reason: try again, or go back to
  // the start menu. The configuration that answers them is the scene's last object, built after this panel.
  engine::GameObject& buttons = ui::fill(panel, "Loading Buttons");
  buttons.setActive(false);
  const auto config = [](void (game_flow::GameConfig::*handler)()) -> std::function<void()> {
    return [handler] {
      if (auto* loading = game_flow::GameConfig::instance.get()) (loading->*handler)();
    };
  };
  ui::pillButton(buttons, "Retry Button", "RETRY", centred({0.0f, -455.0f}, mv::kSecondButton), mv::kAgain,
                 mv::kSecondButtonText, config(&game_flow::GameConfig::RetryButtonClicked));
  ui::pillButton(buttons, "Main Menu Button", "MAIN MENU", centred({0.0f, -635.0f}, mv::kSecondButton), mv::kCalm,
                 mv::kSecondButtonText, config(&game_flow::GameConfig::MainMenuButtonClicked));
  auto& caption = panel.addComponent<LoadingCaption>();
  caption.caption = loading.caption;
  caption.detail = detail;
  caption.buttons = buttons;
  return loading;
}

}  // namespace scene::panels
