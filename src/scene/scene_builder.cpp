// Builds the scene: the sound table, the scenery, the see-saw and its two jumpers with their boosters and
// fun acts, the panels, the match director, the fun panel and the unlock showcase, then the level
// configuration that holds the match back until the level file has named an opponent.
#include "scene/scene_builder.h"

#include "engine/world.h"
#include "levels/game_config.h"
#include "scene/boosters/boosters_scene.h"
#include "scene/fun/fun_panel.h"
#include "scene/fun/fun_scene.h"
#include "scene/jumpers/jumpers_scene.h"
#include "scene/match/match_scene.h"
#include "scene/scenery/environment_scene.h"
#include "scene/sound_table.h"
#include "scene/tutorial/unlock_showcase_scene.h"

namespace scene {

void buildScene(engine::World& world, std::shared_ptr<const engine::AnimatorController> character) {
  buildSoundTable(world);
  const EnvironmentParts environment = buildEnvironment(world);
  const JumperParts jumpers = buildJumpers(world, environment, character);
  buildBoosters(world, jumpers);
  buildFunActs(world, jumpers, character);
  const MatchParts match = buildMatch(world, environment, jumpers);
  buildFunPanel(world, jumpers);
  buildUnlockShowcase(world, *match.unlockObject, jumpers.playerFunController->playerDefaultMaterial,
                      std::move(character));

  // At load only the configuration runs: the match director's object is inactive and the loading panel up.
  auto& config = world.createObject("Game Config").addComponent<game_flow::GameConfig>();
  config.gameManagerObject = match.gameManagerObject;
  config.loadingPanel = match.loadingPanel;
  config.tutorialManagerObject = match.tutorialManagerObject;
}

}  // namespace scene
