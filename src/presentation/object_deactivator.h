// ObjectDeactivator: hides its own object when the scene calls Deactive by name (an animation event, say).
#pragma once

#include "engine/behaviour.h"

namespace presentation {

class ObjectDeactivator : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  const engine::CallTable& calls() const override;
  void Deactive();
};

}  // namespace presentation
