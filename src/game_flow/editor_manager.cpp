// The debug editor panel: a fun-mode choice and a switch, written to the settings store for a developer.
#include "game_flow/editor_manager.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "engine/world.h"
#include "vocabulary/settings_keys.h"

namespace game_flow {

void EditorManager::EditorHandler() {
  funMode = dropdown ? dropdown->value() : 0;
  keys::write(keys::MODE, funMode);
}

void EditorManager::ToggleManager() {}

void EditorManager::SaveButtonClicked() {
  keys::write(keys::REGISTER, toggle && toggle->isOn() ? 1 : 0);
  // The scene after the editor's: the game has the one scene, so this loads it afresh.
  gameObject().world().reloadScene();
}

}  // namespace game_flow
