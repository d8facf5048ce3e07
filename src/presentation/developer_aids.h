// Developer aids for test scenes, driven by keyboard keys: a time-scale dip (P), a jump-trigger tester (Q),
// a parabola tester (Z) and a screen-position tester. The shipped scene carries none of them: the time-scale
// dip would lift the game's own pause and slow motion within seconds.
#pragma once

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"

namespace presentation {

class SlowMotionManager : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  float slowFactor = 0.2f;        // time scale right after the dip
  float slowMotionLenght = 2.0f;  // real seconds to climb back from 0 to 1

  void Update() override;
  void DoSlowMotion();
};

class TestCharacterScript : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Animator> anim;

  void Update() override;
};

class CharacterJump : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  void Update() override;
};

class TestScript : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::GameObject> testImage;

  void Start() override;
};

}  // namespace presentation
