// TwinDance: one of the two small twins of the split act. It starts its dance when it appears and dances it
// again each time the clip ends, until the act takes the twins away. The fun clips also call the jumper's
// own operations at their start and end (ResumeJump, ResetState); a twin has no jump to resume, so it
// answers them with nothing, and the log is not told about them on every act.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace scene {

class TwinDance : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Animator> anim;
  std::string state;  // a state of the character controller

  const engine::CallTable& calls() const override;

  void Start() override;

  void ProcesAfterFun(std::string funName);
  void ResumeJump() {}
  void ResetState() {}

 private:
  void dance();
};

}  // namespace scene
