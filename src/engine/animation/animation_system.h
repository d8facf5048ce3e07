// The animation phase of the frame: after the waiting routines, every enabled animated component on an
// active object advances once, in creation order, and fires the clip events it crosses.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/frame_system.h"
#include "engine/handle.h"

namespace engine {

class World;
class AnimationSystem;

// A component that the animation phase moves on: the state-machine animator, the legacy clip player and
// the parabolic path follower. Creating one installs the animation system in its world if needed.
class AnimatedBehaviour : public Behaviour {
 public:
  explicit AnimatedBehaviour(GameObject& owner);

 private:
  friend class AnimationSystem;
  // One frame: seconds of scaled and of real time.
  virtual void advance(float deltaTime, float unscaledDeltaTime) = 0;
};

class AnimationSystem : public FrameSystem {
 public:
  explicit AnimationSystem(World& world);
  ~AnimationSystem() override;

  // False in a world that is never drawn (headless): what only shows in a pose need not be posed.
  bool posesShown = true;

  void add(AnimatedBehaviour& component);
  void animate(float deltaTime, float unscaledDeltaTime) override;
  void forget(Component& component) override;

 private:
  struct Member {
    InstanceId id;
    AnimatedBehaviour* component;
  };
  World& world_;
  std::vector<Member> members_;  // creation order
};

// The world's animation system, added on first use; later calls return the same one.
AnimationSystem& installAnimation(World& world);

}  // namespace engine
