// The level configuration: reading the level file, the tutorial pre-flags and the loading gate.
#include "levels/game_config.h"

#include <memory>

#include "engine/files.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/world.h"
#include "levels/environment_style.h"
#include "levels/level_file_reading.h"
#include "levels/level_sequence.h"
#include "presentation/audio_manager.h"
#include "vocabulary/settings_keys.h"
#include "vocabulary/shown_names.h"

namespace game_flow {

engine::Handle<GameConfig> GameConfig::instance;

void GameConfig::Awake() {
  engine::World::current().time.timeScale = 1.0f;
  if (GameConfig* older = instance.get(); older && older != this) engine::World::current().destroy(*older);
  instance = this;
}

void GameConfig::OnEnable() {
  resetConfiguration();
  level = keys::read(keys::LEVEL);
  SetEvironmentColorStyle();
  ReadConfigFromJson();
  presetTutorialFlags();
}

void GameConfig::Update() {
  if (!loadError.empty() && engine::Input::keyPressed(engine::Key::Enter)) {
    // The Enter that pressed Retry is no finger in the match that may start after it.
    engine::Input::liftKeyFinger();
    RetryButtonClicked();
    return;
  }
  if (keys::read(keys::JSON) == 0 || played.aiName.empty()) return;
  engine::Log::debug("Level " + std::to_string(level) + " is ready: the opponent is " + played.aiName);
  if (auto* panel = loadingPanel.get()) panel->setActive(false);
  if (auto* director = gameManagerObject.get()) director->setActive(true);
  gameObject().setActive(false);
}

void GameConfig::RetryButtonClicked() {
  // The one-shot flags that would start a match at once are still as the last scene left them: the
  // director that clears them never started.
  loadAgain();
}

void GameConfig::MainMenuButtonClicked() {
  keys::write(keys::NEXT_GAME, 0);
  keys::write(keys::RETRY, 0);
  loadAgain();
}

void GameConfig::loadAgain() {
  engine::World& world = gameObject().world();
  if (auto* audio = world.findObjectOfType<presentation::AudioManager>()) audio->Play("Click");
  world.reloadScene();
}

void GameConfig::SetEvironmentColorStyle() {
  const auto style = environmentStyleForLevel(level);
  if (!style) return;
  groundMaterialIndex = style->groundMaterialIndex;
  lightColorIndex = style->colourIndex;
  fogColorIndex = style->colourIndex;
  mountainFrontColorIndex = style->colourIndex;
  mountainBackColorIndex = style->colourIndex;
  gradiantColorIndex = style->colourIndex;
}

void GameConfig::ReadConfigFromJson() {
  // Past the last shipped file the level is made here, by the rules the shipped files were made by.
  if (level > levels::kLastShippedLevel) {
    if (const auto reading = readLevelFile(levels::levelFileText(levels::generatedLevel(level)), level)) {
      applyConfig(reading->config);
      for (const std::string& complaint : reading->complaints) {
        engine::Log::debug("Level " + std::to_string(level) + " as the level rules make it: " + complaint);
      }
    }
    return;
  }
  const std::string fileName = "Level" + std::to_string(keys::read(keys::LEVEL)) + ".json";
  StartCoroutine(LoadLocalizedTextOnAndroid(fileName));
}

engine::Routine GameConfig::LoadLocalizedTextOnAndroid(std::string fileName) {
  // Level files live in the asset folder's "levels" folder, beside the game's other data.
  const std::string path = engine::combinePath(engine::combinePath(engine::assetsPath(), "levels"), fileName);
  std::string text;
  if (path.find("://") != std::string::npos) {
    const std::shared_ptr<engine::WebRequest> request = engine::fetchText(path);
    // The routine's own local holds the request for as long as it waits; the condition only looks at it.
    auto arrived = engine::until([watched = request.get()] { return watched->isDone(); });
    co_await arrived;
    if (!request->error().empty()) {
      reportLoadFailure(path, request->error());
      co_return;
    }
    text = request->text();
  } else {
    engine::FileText file = engine::readTextFile(path);
    if (!file.text) {
      reportLoadFailure(path, file.error);
      co_return;
    }
    text = std::move(*file.text);
  }
  const auto reading = readLevelFile(text, level);
  if (!reading) {
    reportLoadFailure(path, "it is not a JSON object");
    co_return;
  }
  applyConfig(reading->config);
  if (played.aiName.empty()) {
    reportLoadFailure(path, "it names no opponent (\"aiName\" is missing or blank)");
    co_return;
  }
  // A file that is played says what in it was not played as written, one line a member.
  for (const std::string& complaint : reading->complaints) engine::Log::debug(path + ": " + complaint);
}

void GameConfig::resetConfiguration() {
  applyConfig(Config{});
  loadError.clear();
}

void GameConfig::applyConfig(const Config& c) {
  played = c;
  played.aiName = opponentName(c.aiName);
}

void GameConfig::presetTutorialFlags() {
  if (level == 2) {
    keys::write(keys::TUTORIAL_1, 1);
    keys::write(keys::TUTORIAL_2, 1);
  } else if (level == 3) {
    keys::write(keys::TUTORIAL_3, 1);
  } else if (level == 4) {
    keys::write(keys::TUTORIAL_4, 1);
  } else if (level >= 5) {
    for (const auto& key : {keys::TUTORIAL_1, keys::TUTORIAL_2, keys::TUTORIAL_3, keys::TUTORIAL_4, keys::TUTORIAL_5}) {
      keys::write(key, 1);
    }
    if (auto* tutorial = tutorialManagerObject.get()) tutorial->setActive(false);
  }
}

void GameConfig::reportLoadFailure(const std::string& path, const std::string& reason) {
  // The loading panel stays up: without an opponent there is no match to start.
  loadError = "Level " + std::to_string(level) + " cannot be loaded from " + path + ": " + reason;
  engine::Log::debug(loadError);
}

}  // namespace game_flow
