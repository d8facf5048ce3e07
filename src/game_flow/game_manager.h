// GameManager: the match director. It starts a match (at once after a Retry or Next-game reload, else on
// Play), counts the match time down, decides the end and the result, runs the menus, the registration and
// the unlocks, and dresses the scene in the level's colours. One live instance, reached through `instance`,
// and by the jumpers through what they ask of it (jumpers/match_link.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/ui_painter.h"
#include "jumpers/match_link.h"

namespace engine {
class Animator;
class Image;
class InputField;
class Light;
class Rigidbody;
class Text;
}  // namespace engine

namespace jumpers {
class PlayerManager;
class AIManager;
}  // namespace jumpers

namespace game_flow {

class DataManager;

// The levels whose unlock is a move: acknowledging one hands the player the next move of the catalogue.
inline constexpr std::array<int, 10> kMoveUnlockLevels = {5, 7, 9, 11, 13, 15, 20, 26, 32, 38};

// What "progress" reports at the end of a timed match: the player's share of both deciding scores, in
// whole percent (0 to 100, truncated; 50 when neither scored). Level and result are already in the event,
// so this says how close the match was: a win at 51 and one at 95 ask different things of the level.
int matchProgress(int playerHiddenScore, int aiHiddenScore);

// How the director ended a match. A win on time and a win by the opponent's crash both raise the stored
// level, except at the top level, where it stays put: what was decided is read here, not from the level.
enum class MatchResult { Undecided, Won, WonByAiFailure, Lost, Failed };

class GameManager : public jumpers::MatchLink {
 public:
  using MatchLink::MatchLink;

  // The keyboard debug aids (key F here) act only when the app allows them, so a stray key on a desktop
  // cannot overwrite a player's level. Set by the app from its command line before the scene loads.
  static bool debugKeys;

  static engine::Handle<GameManager> instance;

  // --- the match (scene values are set by the scene builder; the code only reads them) ---
  engine::Handle<jumpers::PlayerManager> playerManager;
  engine::Handle<jumpers::AIManager> aiManager;
  float force = 0.0f;  // (scene) jump force handed to the jumper that starts the match
  bool isStarted = false;
  float matchTime = 0.0f;                      // (scene) seconds of scaled game time
  engine::Handle<engine::Animator> timerAnim;  // (scene) starts disabled; enabled below 30 % of the time
  int playerLevel = 0;
  float currentTime = 0.0f;  // seconds left; runs below 0 while the end waits for both jumpers to land
  std::string currentAIName;
  int currentAIRank = 0;  // 101 - level: 0 and below from level 101 on
  engine::Handle<DataManager> dataManager;
  // Scaled game seconds since the app started, at StartMatch. Kept as double like the clock itself, so the
  // truncated match time is exact however long the app has been running.
  double startTime = 0.0;
  int groundMaterialIndex = 0;
  int lightColorIndex = 0;
  int fogColorIndex = 0;
  int mountainFrontColorIndex = 0;
  int mountainBackColorIndex = 0;
  int gradiantColorIndex = 0;
  engine::Handle<engine::GameObject> startMenuPanel;
  engine::Handle<engine::GameObject> inGamePanel;
  engine::Handle<engine::GameObject> unlockPanel;
  engine::Handle<engine::GameObject> playerRegisterNamePanel;
  engine::Handle<engine::Image> timerImage;  // its fill amount is the remaining share of the match
  engine::Handle<engine::Text> playerScoreText;
  engine::Handle<engine::Text> aiScoreText;
  engine::Handle<engine::Text> currentAIInfoText;        // the rival's rank on the start menu ("Rank #37")
  engine::Handle<engine::Text> currentAINameText;        // the name alone
  engine::Handle<engine::Text> currentAINameInGameText;  // the opponent's name over its score in the match
  engine::Handle<engine::Text> levelMenuText;            // "Level 12" on the start menu
  engine::Handle<engine::Text> levelInGameText;          // and in the match's top bar
  engine::Color timerFirstAlarmColor;                    // (scene) below 45 % of the match time
  engine::Color timerSecondAlarmColor;                   // (scene) below 30 %
  int funMode = 0;                                       // (scene) the fun buttons' mode
  // While true the countdown is suspended. Only ever cleared (by the fun acts when they end).
  bool isPlayingFunny = false;
  bool isGameEnd = false;                       // set once by a result; never reset within a scene
  MatchResult result = MatchResult::Undecided;  // the first result decided; kept for the rest of the scene
  // The time scale the match ran at when it was paused, given back by Resume: a pause in slow motion or
  // in a lesson that holds the world still comes back to it.
  float timeScaleAtPause = 1.0f;
  int testLevel = 1;  // (scene) the level the debug key F writes

  // --- menus, registration and unlocks ---
  // The unlock item per level, indexed by the level itself (entry 0 unused); "" = nothing at that level.
  // Each item is also its settings key and the name of its state on the unlock picture's animator.
  std::vector<std::string> unlockItems;
  engine::Handle<engine::Light> directionalLight;  // its object is hidden while the unlock panel is up
  engine::Handle<engine::GameObject> pauseMenuPanel;
  engine::Handle<engine::GameObject> unlockObject;  // the unlock showcase, shown with the unlock panel
  engine::Handle<engine::Image> musicButton;        // the sound button's face
  std::vector<std::string> musicImages;             // picture names: 0 sound off, 1 sound on
  engine::Handle<engine::InputField> nameField;
  // The unlock picture, with an animator on the same object; child 0 is an extra for "Alfa Bird", child 1
  // one for "UP!".
  engine::Handle<engine::Image> unlockItemImage;
  engine::Handle<engine::Text> playerNameText;
  engine::Handle<engine::Text> playerNameWinMenuText;
  engine::Handle<engine::Text> playerNameLoseMenuText;
  engine::Handle<engine::Text> unlockedItemNameText;

  // --- the level's colours (entries picked by the style indices) ---
  std::vector<std::string> groundMaterials;  // material names for the ground's shape
  std::vector<engine::Color> lightColors;
  std::vector<engine::Color> fogColor;
  std::vector<engine::Color> mountainFrontColor;
  std::vector<engine::Color> mountainBackColor;
  std::vector<engine::Color> headerGradiantColor;
  engine::Handle<engine::GameObject> ground;
  engine::Handle<engine::Image> mountainFrontImage;
  engine::Handle<engine::Image> mountainBackImage;
  engine::Handle<engine::Image> headerGradiant;
  std::vector<engine::Handle<engine::GameObject>> skyElements;  // all hidden in the scene; one is shown

  // --- results ---
  engine::Handle<engine::GameObject> tutorialControllerObject;  // hidden when the AI fails
  // Transforms of the scene, held through their objects.
  engine::Handle<engine::GameObject> playerEndPosition;
  engine::Handle<engine::GameObject> aiEndPosition;
  engine::Handle<engine::GameObject> winMenuPanel;
  engine::Handle<engine::GameObject> loseMenuPanel;
  engine::Handle<engine::GameObject> failMenuPanel;
  // Each has at least four children; 0, 1 and 3 are shown by the win celebration.
  engine::Handle<engine::GameObject> firstPatternWinParticlesParent;
  engine::Handle<engine::GameObject> secondPatternWinParticlesParent;
  engine::Handle<engine::Text> NextAIInfoText;  // the next opponent with its rank ("Patricia · Rank #97")
  engine::Handle<engine::Text> playerScoreWinMenuText;
  engine::Handle<engine::Text> aiScoreWinMenuText;
  engine::Handle<engine::Text> aiNameRankWinMenuText;
  // (scene) the win card's line that says how the match was won, in the fail card's voice.
  engine::Handle<engine::Text> winReasonText;
  // (scene) the fail card's line that says what the player came down in.
  engine::Handle<engine::Text> failReasonText;
  engine::Handle<engine::Text> playerScoreLoseMenuText;
  engine::Handle<engine::Text> aiScoreLoseMenuText;
  engine::Handle<engine::Text> aiNameRankLoseMenuText;
  // (scene) the lose panel's title and the line under it: how close the loss was.
  engine::Handle<engine::Text> loseTitleText;
  engine::Handle<engine::Text> loseHintText;

  // --- engine hooks ---
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  const engine::CallTable& calls() const override;

  // --- the match ---
  void StartMatch();
  engine::Routine PickGameStarter();
  void CountdownTimer();
  void CheckMatchSituation();
  void HoldTime();
  // Time scale 0.3 and back to 1; the arguments are the callers' and are not used.
  void DoSlowMotion(engine::Rigidbody* rb, engine::Animator* anim);
  void UndoSlowMotion(engine::Rigidbody* rb, engine::Animator* anim) override;
  void SetPlayerScoreText(int score) override;
  void SetAIScoreText(int score) override;
  bool matchIsRunning() const override { return isStarted; }
  void SetParameters();
  void FillUI();
  void SetEnvironmentColorStyle();

  // --- menus ---
  void CheckMusic();
  void MusicButtonClicked();
  void CheckPlayerName();
  void OKButtonClicked();
  void SetPlayerName();
  void CheckUnlockItem();
  void UnlockButtonClicked();
  void PlayButtonClicked();
  void PauseButtonClicked();
  // What the pause button does but its click: the match stops and waits on the pause panel.
  void PauseMatch();
  void ResumeButtonClicked();
  // Enter presses the main button of the panel that is up; Escape pauses and resumes a match.
  void AnswerMenuKeys();
  void MainMenuButtonClicked();
  void NextGameButtonClicked();
  void RetryButtonClicked();

  // --- results ---
  void GameWon();
  void GameLost();
  void GameFailed() override;
  engine::Routine LaunchFirstPatternWinParticles();
  engine::Routine LaunchSecondPatternWinParticles();

  // The unlock item of a level: "" for a level with nothing, and for one outside the list.
  std::string unlockItemAt(int level) const;
};

}  // namespace game_flow
