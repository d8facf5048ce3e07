// LoadingCaption: the loading panel's words. While the level loads it says so; when the level cannot be
// loaded it says that instead, with the reason the level configuration gives, so the player is not left
// looking at a loading screen that will never end.
#pragma once

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/ui/text.h"

namespace scene {

class LoadingCaption : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Text> caption;
  engine::Handle<engine::Text> detail;

  void Update() override;
};

}  // namespace scene
