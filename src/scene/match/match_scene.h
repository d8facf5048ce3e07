// The match's interface and its director: the UI canvas with every panel (loading, start menu, in-game,
// pause, win, lose, fail, registration, unlock, debug editor) and the "Game Manager" object, inactive at
// scene load, with the match director and the analytics sender wired to the jumpers and the scenery.
#pragma once

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game_flow/editor_manager.h"
#include "game_flow/game_manager.h"

namespace engine {
class World;
}

namespace scene {

struct EnvironmentParts;
struct JumperParts;

struct MatchParts {
  // What the level configuration opens its gate with.
  engine::Handle<engine::GameObject> gameManagerObject;  // inactive until the level file has named an opponent
  engine::Handle<engine::GameObject> loadingPanel;
  engine::Handle<engine::GameObject> tutorialManagerObject;  // the tutorial's object, filled by the tutorial

  engine::Handle<game_flow::GameManager> gameManager;
  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::Text> loadingText;  // the loading panel's line, where a load failure is shown

  engine::Handle<engine::GameObject> startMenuPanel;
  engine::Handle<engine::GameObject> inGamePanel;
  engine::Handle<engine::GameObject> pauseMenuPanel;
  engine::Handle<engine::GameObject> winMenuPanel;
  engine::Handle<engine::GameObject> loseMenuPanel;
  engine::Handle<engine::GameObject> failMenuPanel;
  engine::Handle<engine::GameObject> playerRegisterNamePanel;
  engine::Handle<engine::GameObject> unlockPanel;
  engine::Handle<engine::GameObject> editorPanel;  // the debug editor; never shown by the game's own flow
  engine::Handle<game_flow::EditorManager> editorManager;
  // The unlock showcase's root, shown with the unlock panel; the showcase character is built under it.
  engine::Handle<engine::GameObject> unlockObject;

  engine::Handle<engine::InputField> nameField;
  engine::Handle<engine::Image> timerImage;
};

// Builds the canvas, the panels and the match director. The environment and the jumpers must be built
// first: the director is wired to their objects.
MatchParts buildMatch(engine::World& world, const EnvironmentParts& environment, const JumperParts& jumpers);

}  // namespace scene
