// LoadingCaption: the loading panel's words and buttons. While the level loads it says so; when the level
// cannot be loaded it says that instead, with the reason the level configuration gives, and shows Retry and
// Main Menu, so the player is not left looking at a loading screen that will never end.
#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/text.h"

namespace scene {

class LoadingCaption : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Text> caption;
  engine::Handle<engine::Text> detail;
  engine::Handle<engine::GameObject> buttons;  // hidden while the level loads

  void Update() override;
};

}  // namespace scene
