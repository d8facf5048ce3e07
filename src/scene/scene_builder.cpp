// Builds the scene. At load only the level configuration runs: the match director's object starts
// inactive and the loading panel is up until the level file has named an opponent.
#include "scene/scene_builder.h"

#include "engine/world.h"
#include "game_flow/game_config.h"

namespace scene {

void buildScene(engine::World& world, std::shared_ptr<const engine::AnimatorController> /*character*/) {
  engine::GameObject& loadingPanel = world.createObject("Loading Panel");

  engine::GameObject& gameManager = world.createObject("Game Manager");
  gameManager.setActive(false);

  engine::GameObject& tutorialManager = world.createObject("Tutorial Manager");

  engine::GameObject& configObject = world.createObject("Game Config");
  auto& config = configObject.addComponent<game_flow::GameConfig>();
  config.gameManagerObject = gameManager;
  config.loadingPanel = loadingPanel;
  config.tutorialManagerObject = tutorialManager;
}

}  // namespace scene
