// The match director's start-up, countdown and end of a timed match; the menus are in game_menus.cpp, the
// results in game_results.cpp and the scene's colours in game_style.cpp.
#include "game_flow/game_manager.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game_flow/countdown_ticks.h"
#include "game_flow/data_manager.h"
#include "game_flow/panel_words.h"
#include "jumpers/ai_manager.h"
#include "jumpers/player_manager.h"
#include "levels/game_config.h"
#include "presentation/audio_manager.h"
#include "vocabulary/settings_keys.h"
#include "vocabulary/sound_names.h"

namespace game_flow {

// Takes a match from scene load to its result. Start reads the settings into fields, fills the
// panels and, after a Retry or Next-game reload, calls StartMatch itself; otherwise
// PlayButtonClicked does. From then on Update drives CountdownTimer, which ends in
// CheckMatchSituation, where the two hidden scores decide between GameWon and GameLost. The
// countdown and the reported duration both run on the world's scaled time, so whatever changes the
// time scale also changes how long a match lasts.
bool GameManager::debugKeys = false;
engine::Handle<GameManager> GameManager::instance;

// Summing and multiplying in long long keeps large scores from overflowing an int. Scores of 2 and
// 1 give 200 / 3 = 66; a total of zero or less gives 50 and never reaches the division.
int matchProgress(int playerHiddenScore, int aiHiddenScore) {
  const long long total = static_cast<long long>(playerHiddenScore) + aiHiddenScore;
  if (total <= 0) return 50;
  return static_cast<int>(static_cast<long long>(playerHiddenScore) * 100 / total);
}

// The table is built on the first call and, being static, outlives the reference returned. The
// quoted name is what clips look up, so it must stay when the method is renamed.
const engine::CallTable& GameManager::calls() const {
  // HoldTime has no caller in code: it is there for the scene's clips to reach by name.
  static const auto table = engine::CallTable::of<GameManager>({{"HoldTime", &GameManager::HoldTime}});
  return table;
}

// The negative check has to come before the cast, which would turn -1 into a huge index.
std::string GameManager::unlockItemAt(int level) const {
  if (level < 0 || static_cast<size_t>(level) >= unlockItems.size()) return "";
  return unlockItems[static_cast<size_t>(level)];
}

void GameManager::Awake() {
  engine::Time& time = gameObject().world().time;
  time.targetFrameRate = 60;
  time.vSyncCount = 0;
  // A pause or slow motion may have left another scale behind, and MainMenuButtonClicked reloads
  // without restoring it.
  time.timeScale = 1.0f;

  // The newest director wins: an older one still alive is destroyed before this one takes over the
  // handle.
  if (instance && instance.get() != this) gameObject().world().destroy(*instance);
  instance = this;
  director = this;

  if (playerManager) playerManager->gameObject().setActive(true);
  if (aiManager) aiManager->gameObject().setActive(true);
}

void GameManager::Start() {
  if (GameConfig::instance) {
    const GameConfig& config = *GameConfig::instance;
    groundMaterialIndex = config.groundMaterialIndex;
    lightColorIndex = config.lightColorIndex;
    fogColorIndex = config.fogColorIndex;
    mountainFrontColorIndex = config.mountainFrontColorIndex;
    mountainBackColorIndex = config.mountainBackColorIndex;
    gradiantColorIndex = config.gradiantColorIndex;
  }

  if (auto* audio = gameObject().world().findObjectOfType<presentation::AudioManager>()) {
    audio->ResetVolume("Main Music");
    audio->Play("Main Music");
  }

  // The order matters: SetParameters sets the level that CheckPlayerName, through CheckUnlockItem,
  // uses to look for an unlock, and the name and rank that FillUI prints.
  SetParameters();
  CheckMusic();
  CheckPlayerName();
  FillUI();
  SetEnvironmentColorStyle();

  auto showOnlyInGamePanel = [this] {
    if (unlockPanel) unlockPanel->setActive(false);
    if (startMenuPanel) startMenuPanel->setActive(false);
    if (playerRegisterNamePanel) playerRegisterNamePanel->setActive(false);
    if (inGamePanel) inGamePanel->setActive(true);
  };
  // The flag is cleared before the match starts, so one Retry starts one match.
  if (keys::read(keys::RETRY) == 1) {
    showOnlyInGamePanel();
    keys::write(keys::RETRY, 0);
    StartMatch();
  } else if (keys::read(keys::NEXT_GAME) == 1 && engine::settings().hasKey(keys::NAME) &&
             keys::read(keys::UNLOCK) == 0) {
    // CheckPlayerName has already run and may have set UNLOCK to 1; a pending unlock or a missing
    // name therefore keeps its panel up instead of starting the match.
    showOnlyInGamePanel();
    StartMatch();
  }
}

void GameManager::SetParameters() {
  playerLevel = keys::read(keys::LEVEL);
  currentAIName = GameConfig::instance ? GameConfig::instance->played.aiName : std::string();
  // Level 1 meets rank 100, level 64 rank 37.
  currentAIRank = 101 - keys::read(keys::LEVEL);
}

void GameManager::FillUI() {
  if (currentAIInfoText) currentAIInfoText->text = rankWords(currentAIRank);
  if (levelMenuText) levelMenuText->text = levelWords(playerLevel);
  if (levelInGameText) levelInGameText->text = levelWords(playerLevel);
  if (currentAINameText) currentAINameText->text = currentAIName;
  if (currentAINameInGameText) currentAINameInGameText->text = currentAIName;
}

void GameManager::Update() {
  AnswerMenuKeys();
  // The debug key: only where the app allows the keyboard aids, as one press rewrites the player's level.
  if (debugKeys && engine::Input::keyPressed(engine::Key::F)) {
    keys::write(keys::LEVEL, testLevel);
    keys::write(keys::TUTORIAL_4, 0);
    gameObject().world().reloadScene();
  }
  // A fun act or the player's crash freezes the time left, and with it the check for the end.
  if (isStarted && playerManager && !playerManager->isFailed && !isPlayingFunny) CountdownTimer();
}

void GameManager::StartMatch() {
  engine::Log::debug("Level: " + std::to_string(playerLevel));
  startTime = gameObject().world().time.time;
  if (dataManager) dataManager->SendStartData(playerLevel);
  StartCoroutine(PickGameStarter());
  gameObject().world().time.timeScale = 1.0f;
  isStarted = true;
  currentTime = matchTime;
}

engine::Routine GameManager::PickGameStarter() {
  auto wait = engine::seconds(0.0f);
  co_await wait;
  // Draws 1 to 5 (half of the ten) give the player the first jump.
  const int draw = engine::Random::range(1, 11);
  if (draw <= 5) {
    if (playerManager) playerManager->Jump(force);
  } else if (aiManager) {
    aiManager->Jump(force);
  }
}

void GameManager::CountdownTimer() {
  const float before = currentTime;
  currentTime -= gameObject().world().time.deltaTime;
  // A crash ends the match with its time still running down under the result: that is no countdown to hear.
  if (!isGameEnd && passedTickedSecond(before, currentTime)) {
    if (auto* audio = gameObject().world().findObjectOfType<presentation::AudioManager>())
      audio->Play(presentation::sound_names::kTick);
  }
  if (timerImage) {
    timerImage->setFillAmount(matchTime > 0.0f ? currentTime / matchTime : 0.0f);
    const float share = timerImage->fillAmount();
    // With 60 seconds to play, the first colour comes below 27 seconds and the second below 18,
    // where it overwrites the first in the same frame.
    if (share < 0.45f) timerImage->color = timerFirstAlarmColor;
    if (share < 0.3f) {
      if (timerAnim) timerAnim->setEnabled(true);
      timerImage->color = timerSecondAlarmColor;
    }
  }
  CheckMatchSituation();
}

// Runs after each countdown step. Once time is up it keeps returning until both jumpers stand on
// the ground, so a jump begun in time still finishes before the scores are compared.
void GameManager::CheckMatchSituation() {
  if (currentTime > 0.0f) return;
  if (!playerManager || !aiManager) return;
  if (!playerManager->isGrounded || !aiManager->isGrounded) return;
  if (playerManager->isFailed || aiManager->isFailed) return;
  // Clearing this stops Update from counting down, so the result is decided and reported once.
  isStarted = false;
  if (isGameEnd) return;

  // The cast drops the fraction: 61.8 seconds are reported as 61.
  const int duration = static_cast<int>(gameObject().world().time.time - startTime);
  const int playerScore = playerManager->playerHiddenScore;
  const int aiScore = aiManager->aiHiddenScore;
  // A tie is a loss: the player has to beat the opponent, not match it.
  const bool won = playerScore > aiScore;
  if (dataManager) {
    dataManager->SendEndtData(playerLevel, won ? "win" : "lose", duration, matchProgress(playerScore, aiScore));
  }
  if (won) {
    GameWon();
  } else {
    GameLost();
  }
}

void GameManager::HoldTime() { gameObject().world().time.timeScale = 0.0f; }

void GameManager::DoSlowMotion(engine::Rigidbody* /*rb*/, engine::Animator* /*anim*/) {
  gameObject().world().time.timeScale = 0.3f;
}

// Sets full speed outright, not the scale that was in force before the slow motion.
void GameManager::UndoSlowMotion(engine::Rigidbody* /*rb*/, engine::Animator* /*anim*/) {
  gameObject().world().time.timeScale = 1.0f;
}

// Display only: the result compares the hidden scores, not this text.
void GameManager::SetPlayerScoreText(int score) {
  if (playerScoreText) playerScoreText->text = std::to_string(score);
}

void GameManager::SetAIScoreText(int score) {
  if (aiScoreText) aiScoreText->text = std::to_string(score);
}

}  // namespace game_flow
