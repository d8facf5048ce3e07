// The loading panel's words and buttons follow the level configuration's load state.
#include "scene/match/loading_caption.h"

#include "levels/game_config.h"

namespace scene {

void LoadingCaption::Update() {
  const game_flow::GameConfig* config = game_flow::GameConfig::instance.get();
  if (!config || config->loadError.empty()) return;
  if (caption) caption->text = "This level could not be loaded";
  if (detail) detail->text = config->loadError;
  if (buttons && !buttons->activeSelf()) buttons->setActive(true);
}

}  // namespace scene
