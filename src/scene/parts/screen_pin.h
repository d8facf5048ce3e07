// ScreenPin: keeps a piece of the interface over a point of the scene (a funny object's icon, a jumper's
// score popup), following the main camera's view, and hides it while the point is behind the camera.
#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace scene {

class ScreenPin : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::GameObject> target;
  engine::Vector3 offset{0.0f};  // scene units from the target's position
  // Reference pixels added on the screen (a popup rising as it fades), set by whoever animates the piece.
  engine::Vector2 lift{0.0f, 0.0f};

  // After the animation phase and the camera's move, so the piece sits where the point is drawn.
  void LateUpdate() override;
};

}  // namespace scene
