// StreamFlow: the drops of a stream (the pee) run along a thrown arc from the object's origin, one after
// another, so the chain of drops reads as a flowing stream. The arc is a throw: a launch velocity and a
// pull along −y of the object's frame, for `seconds` of flight.
#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"

namespace scene {

class StreamFlow : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Vector3 launch{0.0f, 1.0f, 2.0f};  // units per second, in the object's frame
  float gravity = 9.81f;                     // units per second squared
  float seconds = 0.5f;                      // of flight from the origin to the arc's end
  float flowsPerSecond = 1.5f;               // how many times a second a drop runs the whole arc

  // The arc's point at `t` seconds of flight, in the object's frame.
  engine::Vector3 pointAt(float t) const;

  void Awake() override;
  void Update() override;

 private:
  void pose();

  float elapsed_ = 0.0f;
};

}  // namespace scene
