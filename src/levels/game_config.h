// GameConfig: the level's configuration. At scene load it reads the level file, sets the scene's style
// indices and the tutorial flags of earlier levels, and holds the match back behind the loading panel
// until the file has named an opponent; then it opens the gate and activates the match director. When the
// file cannot be had, the loading panel's Retry and Main Menu load the scene again.
#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace game_flow {

class GameConfig : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // The shape of a level file, read by member name (levels/level_file_reading.h); a new record has no
  // name and 0 everywhere.
  struct Config {
    std::string aiName;
    int playerRing = 0;
    int playerFlySaw = 0;
    int playerFun = 0;
    int playerFirstFunType = 0;
    int playerSecondFunType = 0;
    int playerThirdFunType = 0;
    int aiRing = 0;
    int aiFlySaw = 0;
    int aiFun = 0;
    int aiFirstFunType = 0;
    int aiSecondFunType = 0;
    int aiThirdFunType = 0;
    float aiRingSuccessPossibility = 0;  // percent in the file
    float aiFlySawSuccessPossibility = 0;
    float aiFunPossibility = 0;
    float aiFailPossibility = 0;
    int aiMinScore = 0;
    int aiMaxScore = 0;
  };

  static engine::Handle<GameConfig> instance;

  engine::Handle<engine::GameObject> gameManagerObject;
  engine::Handle<engine::GameObject> loadingPanel;
  engine::Handle<engine::GameObject> tutorialManagerObject;

  // The level file as it is played: its opponent's name trimmed (empty until the file has been read), the
  // AI's odds in whole percent as the file gives them, read as chances by the four below.
  Config played;
  int groundMaterialIndex = 0;
  int lightColorIndex = 0;
  int fogColorIndex = 0;
  int mountainFrontColorIndex = 0;
  int mountainBackColorIndex = 0;
  int gradiantColorIndex = 0;
  int level = 0;

  // The AI's odds as chances, 0 to 1.
  float aiRingSuccessOdds() const { return played.aiRingSuccessPossibility / 100.0f; }
  float aiFlySawSuccessOdds() const { return played.aiFlySawSuccessPossibility / 100.0f; }
  float aiFunOdds() const { return played.aiFunPossibility / 100.0f; }
  float aiFailOdds() const { return played.aiFailPossibility / 100.0f; }

  // Why the level could not be loaded, for the loading panel; empty while loading or once loaded.
  std::string loadError;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // The loading panel's buttons once the level could not be loaded (Enter presses Retry). Both load the
  // scene again, and with it the level file. Retry goes on to what the player was about to do: a match at
  // once after a result's Retry or Next game. Main Menu stops at the start menu.
  void RetryButtonClicked();
  void MainMenuButtonClicked();

  void SetEvironmentColorStyle();
  void ReadConfigFromJson();
  engine::Routine LoadLocalizedTextOnAndroid(std::string fileName);

 private:
  void resetConfiguration();
  void presetTutorialFlags();
  void applyConfig(const Config& config);
  void reportLoadFailure(const std::string& path, const std::string& reason);
  // A click, and the scene built afresh, which reads the level file again.
  void loadAgain();
};

}  // namespace game_flow
