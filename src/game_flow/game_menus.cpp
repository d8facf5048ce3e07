// The match director's menus: the sound switch, the one-time registration, the unlock panel, the buttons
// that start, pause and leave a match, and the keys that press them. Every change of match is a reload of
// the scene; the buttons leave one-shot flags in the settings store that tell the reloaded scene whether to
// start at once. The game going away in a match pauses it, as the pause button does.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ranges_find.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "presentation/audio_manager.h"
#include "vocabulary/settings_keys.h"
#include "vocabulary/shown_names.h"

namespace game_flow {
namespace {

presentation::AudioManager* audioOf(const engine::Behaviour& behaviour) {
  return behaviour.gameObject().world().findObjectOfType<presentation::AudioManager>();
}

void playSound(const engine::Behaviour& behaviour, const std::string& name) {
  if (auto* audio = audioOf(behaviour)) audio->Play(name);
}

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

bool onlySpace(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool isUp(const engine::Handle<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

// The button called `name` on a panel that is up, if a finger could press it there: usable and with a
// size on the screen (a result panel grows in from nothing, so a key tapped as the match ends presses
// nothing either).
engine::Button* pressableButton(const engine::Handle<engine::GameObject>& panel, std::string_view name) {
  if (!isUp(panel)) return nullptr;
  std::vector<engine::Transform*> open{&panel->transform()};
  while (!open.empty()) {
    engine::Transform* at = open.back();
    open.pop_back();
    engine::GameObject& object = at->gameObject();
    auto* button = object.name == name ? object.getComponent<engine::Button>() : nullptr;
    const auto* rect = object.getComponent<engine::UiRect>();
    if (button != nullptr && button->usable() && rect != nullptr) {
      const engine::Vector2 size = rect->screenRect().size();
      if (size.x > 0.0f && size.y > 0.0f) return button;
    }
    for (engine::Transform* child : at->children()) open.push_back(child);
  }
  return nullptr;
}

}  // namespace

void GameManager::CheckMusic() {
  const int music = keys::read(keys::MUSIC);
  auto* audio = audioOf(*this);
  // Only exactly 1 or 0 mean anything; another value leaves the sound and its button as they are.
  if (music == 1) {
    if (musicButton && musicImages.size() > 1) musicButton->sprite = musicImages[1];
    if (audio) audio->Unmute();
  } else if (music == 0) {
    if (musicButton && !musicImages.empty()) musicButton->sprite = musicImages[0];
    if (audio) audio->Mute();
  }
}

void GameManager::MusicButtonClicked() {
  const int music = keys::read(keys::MUSIC);
  auto* audio = audioOf(*this);
  if (music == 1) {
    keys::write(keys::MUSIC, 0);
    if (musicButton && !musicImages.empty()) musicButton->sprite = musicImages[0];
    if (audio) audio->Mute();
  } else if (music == 0) {
    keys::write(keys::MUSIC, 1);
    if (musicButton && musicImages.size() > 1) musicButton->sprite = musicImages[1];
    if (audio) audio->Unmute();
  }
}

void GameManager::CheckPlayerName() {
  const bool hasName = engine::settings().hasKey(keys::NAME);
  // The name is asked for once, on the first start after the first win; level 1 is played unnamed.
  if (!hasName && keys::read(keys::LEVEL) == 2) {
    show(playerRegisterNamePanel, true);
    return;
  }
  CheckUnlockItem();
  if (hasName) {
    const std::string name = shownName(engine::settings().getString(keys::NAME, std::string(keys::NAME_DEFAULT)));
    for (auto* label : {&playerNameText, &playerNameWinMenuText, &playerNameLoseMenuText}) {
      if (*label) (*label)->text = name;
    }
  }
}

void GameManager::OKButtonClicked() { SetPlayerName(); }

void GameManager::SetPlayerName() {
  const std::string typed = nameField ? nameField->text() : std::string();
  const std::string name = onlySpace(typed) ? "you" : shownName(typed);
  for (auto* label : {&playerNameText, &playerNameWinMenuText, &playerNameLoseMenuText}) {
    if (*label) (*label)->text = name;
  }
  engine::settings().setString(keys::NAME, name);
  show(playerRegisterNamePanel, false);
  CheckUnlockItem();
}

void GameManager::CheckUnlockItem() {
  const std::string item = unlockItemAt(playerLevel);
  if (item.empty() || keys::read(keys::unlockItem(item)) == 1) {
    show(startMenuPanel, true);
    return;
  }
  if (directionalLight) directionalLight->gameObject().setActive(false);
  keys::write(keys::UNLOCK, 1);
  show(startMenuPanel, false);
  show(unlockPanel, true);
  show(unlockObject, true);
  if (unlockedItemNameText) unlockedItemNameText->text = item;
  if (unlockItemImage) {
    if (auto* animator = unlockItemImage->gameObject().getComponent<engine::Animator>()) animator->Play(item);
    engine::Transform& picture = unlockItemImage->transform();
    if (item == "Alfa Bird" && picture.child(0)) picture.child(0)->gameObject().setActive(true);
    if (item == "UP!" && picture.child(1)) picture.child(1)->gameObject().setActive(true);
  }
}

void GameManager::UnlockButtonClicked() {
  if (directionalLight) directionalLight->gameObject().setActive(true);
  playSound(*this, "Click");
  keys::write(keys::UNLOCK, 0);
  if (engine::ranges::find(kMoveUnlockLevels, playerLevel) != kMoveUnlockLevels.end()) {
    // The move just shown is played by the player's next move, and joins the moves drawn from then on.
    keys::write(keys::ITEM, keys::read(keys::LAST_DANCE));
    keys::write(keys::LAST_DANCE, keys::read(keys::LAST_DANCE) + 1);
  }
  const std::string item = unlockItemAt(playerLevel);
  if (!item.empty()) keys::write(keys::unlockItem(item), 1);
  show(unlockPanel, false);
  show(unlockObject, false);
  show(startMenuPanel, true);
}

void GameManager::PlayButtonClicked() {
  playSound(*this, "Click");
  keys::write(keys::NEXT_GAME, 0);
  show(startMenuPanel, false);
  show(inGamePanel, true);
  StartMatch();
}

void GameManager::PauseButtonClicked() {
  playSound(*this, "Click");
  PauseMatch();
}

void GameManager::PauseMatch() {
  engine::Time& time = gameObject().world().time;
  timeScaleAtPause = time.timeScale;
  time.timeScale = 0.0f;
  show(inGamePanel, false);
  show(pauseMenuPanel, true);
}

void GameManager::ResumeButtonClicked() {
  playSound(*this, "Click");
  show(pauseMenuPanel, false);
  show(inGamePanel, true);
  // The match goes on as it was paused: a slowed approach stays slowed, and a lesson's stopped world stays
  // stopped until the lesson is answered. Back to 1 would let a lesson's world run on under its hint.
  gameObject().world().time.timeScale = timeScaleAtPause;
}

void GameManager::AnswerMenuKeys() {
  const bool enter = engine::Input::keyPressed(engine::Key::Enter);
  const bool escape = engine::Input::keyPressed(engine::Key::Escape);
  if (!enter && !escape) return;
  struct MainButton {
    const engine::Handle<engine::GameObject>& panel;
    std::string_view button;
  };
  // Escape pauses a match and resumes it; Enter presses the main button of the panel that is up. Panels
  // that can be up together come in the order that decides: a panel over another first.
  const std::vector<MainButton> answers =
      escape ? std::vector<MainButton>{{pauseMenuPanel, "Resume Button"}, {inGamePanel, "Pause Button"}}
             : std::vector<MainButton>{{playerRegisterNamePanel, "OK Button"}, {unlockPanel, "Unlock Button"},
                                       {pauseMenuPanel, "Resume Button"},      {winMenuPanel, "Next Game Button"},
                                       {loseMenuPanel, "Retry Button"},        {failMenuPanel, "Retry Button"},
                                       {startMenuPanel, "Play Button"}};
  for (const MainButton& answer : answers) {
    engine::Button* button = pressableButton(answer.panel, answer.button);
    if (button == nullptr) continue;
    button->press();
    // The Enter that pressed the button is no finger in the match the button may start.
    engine::Input::liftKeyFinger();
    return;
  }
}

void GameManager::MainMenuButtonClicked() {
  playSound(*this, "Click");
  keys::write(keys::NEXT_GAME, 0);
  gameObject().world().reloadScene();
}

void GameManager::NextGameButtonClicked() {
  playSound(*this, "Click");
  keys::write(keys::NEXT_GAME, 1);
  gameObject().world().reloadScene();
}

void GameManager::RetryButtonClicked() {
  playSound(*this, "Click");
  gameObject().world().time.timeScale = 1.0f;
  keys::write(keys::RETRY, 1);
  gameObject().world().reloadScene();
}

void GameManager::OnApplicationPause(bool paused) {
  // Leaving the app forgets a pending start at once: coming back shows the menu, never a running match.
  keys::write(keys::NEXT_GAME, 0);
  keys::write(keys::RETRY, 0);
  // Going away in the middle of a match leaves it on the pause panel, the clock and the jumpers stopped;
  // coming back leaves it there until the player resumes.
  if (paused && isStarted && !isGameEnd && !isUp(pauseMenuPanel)) PauseMatch();
}

void GameManager::OnApplicationQuit() {
  keys::write(keys::NEXT_GAME, 0);
  keys::write(keys::RETRY, 0);
}

}  // namespace game_flow
