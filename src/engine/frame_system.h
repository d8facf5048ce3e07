// A facility that takes part in the frame (input, physics, animation, rendering): the world calls its
// hooks at their places in the frame order, so behaviours see the same order on every backend.
#pragma once

namespace engine {

class GameObject;
class Component;

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void readInput(float /*unscaledDeltaTime*/) {}
  // One physics step of `step` seconds, then its collision and trigger notifications.
  virtual void physicsStep(float /*step*/) {}
  virtual void animate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
  virtual void lateWork() {}
  virtual void render() {}
  // A component is about to be destroyed: drop anything kept for it.
  virtual void forget(Component& /*component*/) {}
};

}  // namespace engine
