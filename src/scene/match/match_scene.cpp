// Builds the match's interface and its director, and wires the director to the panels, the jumpers and the
// scenery. The director's object stays inactive until the level configuration opens its gate.
#include "scene/match/match_scene.h"

#include <string>

#include "engine/render/light.h"
#include "engine/render/particle_burst.h"
#include "engine/world.h"
#include "game_flow/data_manager.h"
#include "scene/jumpers/jumpers_scene.h"
#include "scene/match/match_panels.h"
#include "scene/match/match_pictures.h"
#include "scene/match/match_values.h"
#include "scene/parts/burst_on_show.h"
#include "scene/scenery/environment_scene.h"
#include "scene/tutorial/tutorial_scene.h"

namespace scene {
namespace {

namespace mv = match_values;

// A parent of four hidden confetti bursts, in front of the camera.
engine::GameObject& confettiPattern(engine::World& world, const std::string& name, engine::GameObject* camera,
                                    const mv::ConfettiBurst (&bursts)[4]) {
  // Parented to the camera and left at its default transform, so the bursts below can take
  // positions in the camera's frame and move with it. A burst at (-2.6, 2.4, 10) stays up and to
  // the left, 10 units ahead, wherever the camera goes.
  engine::GameObject& parent = world.createObject(name, camera);
  for (int i = 0; i < 4; ++i) {
    // The index ends up in the name, giving "First Pattern Win Particles 0" to "First Pattern Win
    // Particles 3". Children are created in array order, so the order of the `bursts` table is
    // also their order under the parent.
    engine::GameObject& child = world.createObject(name + " " + std::to_string(i), &parent);
    child.transform().localPosition = bursts[i].position;
    auto& burst = child.addComponent<engine::ParticleBurst>();
    // Only position and colour differ between bursts; the rest is shared by both patterns. At 48
    // pieces each, a pattern with all four bursts shown would put 192 pieces on screen.
    burst.count = mv::kConfettiCount;
    burst.color = bursts[i].color;
    burst.speed = mv::kConfettiSpeed;
    burst.lifetime = mv::kConfettiLifetime;
    burst.gravity = mv::kConfettiGravity;
    burst.size = mv::kConfettiSize;
    child.addComponent<BurstOnShow>();
    // Hidden one by one, while the parent is not deactivated here: a burst is shown by activating
    // its own child, so a single one can be left out of a pattern.
    child.setActive(false);
  }
  return parent;
}

// Copies a fixed-size array from the scenery into a vector of the same length and order, with N
// deduced from the argument. The braces reach the vector's range constructor as long as T cannot
// be implicitly made from an iterator; for a T that can, they would mean a list of two elements.
template <class T, size_t N>
std::vector<T> listOf(const std::array<T, N>& values) {
  return {values.begin(), values.end()};
}

}  // namespace

// Works in two phases: it first creates every object, then copies handles and values into the
// director's fields and into the returned parts. A new panel therefore needs a build call in the
// first phase and its wiring in the second, with a field in MatchParts if callers have to reach
// it.
MatchParts buildMatch(engine::World& world, const EnvironmentParts& environment, const JumperParts& jumpers) {
  MatchParts parts;

  engine::GameObject& canvasObject = world.createObject("Match Canvas");
  auto& canvas = canvasObject.addComponent<engine::Canvas>();
  // The layers must keep their gaps: badges draw at 0, the tutorial's hints at 10 - 1 = 9, this
  // canvas at 10 and the loading panel at 100.
  canvas.sortingOrder = mv::kMatchSortingOrder;
  parts.canvas = canvas;

  // The director's object first: the buttons hold a handle to it. Inactive until the level is ready.
  engine::GameObject& directorObject = world.createObject("Game Manager");
  // Deactivated before the components are added, so neither of them sits on an active object while
  // the fields filled in below are still unset. Activation has to wait until this function has
  // returned.
  directorObject.setActive(false);
  auto& director = directorObject.addComponent<game_flow::GameManager>();
  // Shares the director's object, so the one activation covers both components.
  auto& dataManager = directorObject.addComponent<game_flow::DataManager>();
  parts.gameManagerObject = directorObject;
  parts.gameManager = director;
  // Panels may store this handle but should not read the director's fields while being built,
  // since those are assigned only after all the panels exist.
  const panels::Director handle = director;

  // Drawn in this order: the match's own panel under the menus that come over it.
  const panels::InGame inGame = panels::buildInGame(canvasObject, handle);
  const panels::StartMenu startMenu = panels::buildStartMenu(canvasObject, handle);
  const panels::Unlock unlock = panels::buildUnlock(canvasObject, handle);
  const engine::Handle<engine::GameObject> pauseMenu = panels::buildPauseMenu(canvasObject, handle);
  const panels::WinMenu win = panels::buildWinMenu(canvasObject, handle);
  const panels::LoseMenu lose = panels::buildLoseMenu(canvasObject, handle);
  const panels::FailMenu fail = panels::buildFailMenu(canvasObject, handle);
  const panels::Registration registration = panels::buildRegistration(canvasObject, handle);
  // Takes no director handle, unlike the menus above; the editor's own manager comes back with its
  // panel.
  const panels::Editor editor = panels::buildEditor(canvasObject);
  // Given the world rather than the match canvas, because it has a sorting order of its own and
  // must cover this canvas too.
  const panels::Loading loading = panels::buildLoading(world);

  engine::GameObject& tutorial = world.createObject("Tutorial Manager");
  // The hints come over the jumpers' badges and under the match's panels, so a pause still covers them.
  buildTutorial(tutorial, jumpers, mv::kMatchSortingOrder - 1);
  // The showcase character and its stage are built under this root; it is shown with the unlock panel.
  engine::GameObject& unlockObject = world.createObject("Unlock Object");
  unlockObject.setActive(false);

  engine::GameObject* camera = environment.mainCamera.get();
  engine::GameObject& firstConfetti =
      confettiPattern(world, "First Pattern Win Particles", camera, mv::kFirstPatternConfetti);
  engine::GameObject& secondConfetti =
      confettiPattern(world, "Second Pattern Win Particles", camera, mv::kSecondPatternConfetti);

  // --- the match ---
  director.playerManager = jumpers.playerManager;
  director.aiManager = jumpers.aiManager;
  director.force = mv::kForce;
  director.matchTime = mv::kMatchTime;
  director.timerAnim = inGame.timerAnim;
  director.dataManager = dataManager;
  director.startMenuPanel = startMenu.panel;
  director.inGamePanel = inGame.panel;
  director.unlockPanel = unlock.panel;
  director.playerRegisterNamePanel = registration.panel;
  director.timerImage = inGame.timerImage;
  director.playerScoreText = inGame.playerScore;
  director.aiScoreText = inGame.aiScore;
  director.currentAIInfoText = startMenu.opponentInfo;
  director.currentAINameText = startMenu.opponentName;
  director.currentAINameInGameText = inGame.aiName;
  director.levelMenuText = startMenu.level;
  director.levelInGameText = inGame.level;
  director.timerFirstAlarmColor = mv::kTimerFirstAlarmColor;
  director.timerSecondAlarmColor = mv::kTimerSecondAlarmColor;
  director.funMode = mv::kFunMode;
  director.testLevel = mv::kTestLevel;

  // --- menus, registration and unlocks ---
  director.unlockItems = mv::unlockItems();
  // Checked because getComponent is called through the handle right here, whereas most other
  // scenery parts are just passed on. With no light, the director's field keeps its default.
  if (environment.directionalLight)
    director.directionalLight = environment.directionalLight->getComponent<engine::Light>();
  director.pauseMenuPanel = pauseMenu;
  director.unlockObject = unlockObject;
  director.musicButton = startMenu.soundButton;
  // The position carries the meaning: entry 0 is the crossed loudspeaker, entry 1 the one with
  // waves. These are only names in the picture table; defineIcons supplies the pictures behind
  // them.
  director.musicImages = {pictures::kSoundOff, pictures::kSoundOn};
  director.nameField = registration.nameField;
  director.unlockItemImage = unlock.itemImage;
  director.playerNameText = inGame.playerName;
  director.playerNameWinMenuText = win.scores.playerName;
  director.playerNameLoseMenuText = lose.scores.playerName;
  director.unlockedItemNameText = unlock.itemName;

  // --- the level's colours ---
  director.groundMaterials = listOf(environment.groundMaterials);
  director.lightColors = listOf(environment.lightColors);
  director.fogColor = listOf(environment.fogColor);
  director.mountainFrontColor = listOf(environment.mountainFrontColor);
  director.mountainBackColor = listOf(environment.mountainBackColor);
  director.headerGradiantColor = listOf(environment.headerGradiantColor);
  director.ground = environment.ground;
  director.mountainFrontImage = environment.mountainFrontImage;
  director.mountainBackImage = environment.mountainBackImage;
  director.headerGradiant = environment.headerGradiant;
  director.skyElements = listOf(environment.skyElements);

  // --- results ---
  director.tutorialControllerObject = tutorial;
  director.playerEndPosition = jumpers.playerEndPosition;
  director.aiEndPosition = jumpers.aiEndPosition;
  director.winMenuPanel = win.panel;
  director.loseMenuPanel = lose.panel;
  director.failMenuPanel = fail.panel;
  director.failReasonText = fail.reason;
  // The director receives just the parents, so it has to reach the bursts as their children.
  // Reordering a confetti table in the match values changes which burst each child index stands
  // for.
  director.firstPatternWinParticlesParent = firstConfetti;
  director.secondPatternWinParticlesParent = secondConfetti;
  director.NextAIInfoText = win.nextOpponent;
  director.winReasonText = win.reason;
  // The win and lose panels each have their own set of score texts, so a line added to the shared
  // scores must be wired twice, once for each panel.
  director.playerScoreWinMenuText = win.scores.playerScore;
  director.aiScoreWinMenuText = win.scores.aiScore;
  director.aiNameRankWinMenuText = win.scores.aiNameRank;
  director.playerScoreLoseMenuText = lose.scores.playerScore;
  director.aiScoreLoseMenuText = lose.scores.aiScore;
  director.aiNameRankLoseMenuText = lose.scores.aiNameRank;
  director.loseTitleText = lose.title;
  director.loseHintText = lose.hint;

  // The floating score labels fly to the in-game score cards.
  connectScoreLabels(jumpers, *inGame.playerScoreDisplay, inGame.playerScoreBlink.get(), *inGame.aiScoreDisplay,
                     inGame.aiScoreBlink.get());

  // Many of these handles repeat what the director was just given, so that callers need not go
  // through it. The loading and editor handles are stored only here, as the director is not wired
  // to them.
  parts.loadingPanel = loading.panel;
  parts.loadingText = loading.caption;
  parts.tutorialManagerObject = tutorial;
  parts.startMenuPanel = startMenu.panel;
  parts.inGamePanel = inGame.panel;
  parts.pauseMenuPanel = pauseMenu;
  parts.winMenuPanel = win.panel;
  parts.loseMenuPanel = lose.panel;
  parts.failMenuPanel = fail.panel;
  parts.playerRegisterNamePanel = registration.panel;
  parts.unlockPanel = unlock.panel;
  parts.editorPanel = editor.panel;
  parts.editorManager = editor.manager;
  parts.unlockObject = unlockObject;
  parts.nameField = registration.nameField;
  parts.timerImage = inGame.timerImage;
  return parts;
}

}  // namespace scene
