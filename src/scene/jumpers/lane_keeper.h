// LaneKeeper: holds a jumper above its end of the see-saw. The jumpers only ever move up and down (every
// launch and landing sets a purely vertical velocity), but the tilting plank pushes whatever stands on it
// along its slanted face, which would carry a jumper sideways off the plank within a few jumps. Each
// physics step this puts the body back on its lane and drops any sideways speed, like a position
// constraint on the body's x and z.
#pragma once

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/physics/rigidbody.h"

namespace scene {

class LaneKeeper : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Rigidbody> body;  // the jumper's own body; nothing is held once it is gone
  engine::Vector2 lane{0.0f, 0.0f};        // the x and z the body keeps

  void FixedUpdate() override;
};

}  // namespace scene
