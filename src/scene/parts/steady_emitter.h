// SteadyEmitter: keeps its object's particle burst going a few particles at a time, in scaled time, while
// the object is shown (the wand's sparkles, the smoke trailing behind a fart, the splash of the pee), for a
// while or for as long as the object lives.
#pragma once

#include "engine/behaviour.h"

namespace scene {

class SteadyEmitter : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  float interval = 0.1f;  // seconds between two puffs
  int perPuff = 2;        // particles each time
  float duration = 0.0f;  // seconds of puffing from when it is shown; 0: no end

  void OnEnable() override;
  void Update() override;

 private:
  float shownFor_ = 0.0f;
  float sincePuff_ = 0.0f;
};

}  // namespace scene
