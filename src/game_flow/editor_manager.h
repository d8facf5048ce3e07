// EditorManager: the debug editor panel's behaviour, a developer's page outside the shipped flow. It
// records a fun-mode choice and a switch in the settings store and moves on to the next scene.
#pragma once

#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class Dropdown;
class Toggle;
}  // namespace engine

namespace game_flow {

class EditorManager : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Dropdown> dropdown;
  engine::Handle<engine::Toggle> toggle;
  // The chosen fun mode. Nothing in the game reads it (nor "MODE" or "REGISTER"): the fun buttons use the
  // match director's own funMode.
  int funMode = 0;

  // The drop-down's choice changed: keep it and write "MODE".
  void EditorHandler();
  // The toggle changed: nothing to do.
  void ToggleManager();
  // Writes "REGISTER" from the toggle, then loads the scene after this one.
  void SaveButtonClicked();
};

}  // namespace game_flow
