// Begin and end of contacts and trigger overlaps: the pairs touching after each step are compared with the
// previous step's, and each change reaches the behaviours of both sides as OnCollision/OnTrigger Enter/Exit.
//
// A pair begins only when it is firmly touching, but it goes on while the two are merely near: a body
// resting on the rocking see-saw opens and closes millimetre gaps every few steps, and without this band
// each would be a landing.
//
// A side's behaviours are those on the collider's object and on its body's object (each object once),
// disabled behaviours included; an object inactive in the hierarchy at the moment of the call gets none.
#pragma once

#include <vector>

#include "engine/math.h"

namespace engine {

class Collider;
class Rigidbody;

struct TouchingPair {
  Collider* a;
  Collider* b;
  Rigidbody* bodyA;  // the body each collider moves with; nullptr when static
  Rigidbody* bodyB;
  Vector3 velocityA;  // m/s at the start of the step
  Vector3 velocityB;
  bool trigger;  // at least one of the two is a trigger volume
  bool firm;     // touching or overlapping, rather than only near enough to keep a begun pair going
};

class ContactTracker {
 public:
  // The pairs that touch or are near after a step, in any order and with repeats. Delivers every Exit,
  // then every Enter, each list in the order of the colliders' creation.
  void update(std::vector<TouchingPair> touching);
  // The collider or body left the simulation: its pairs end without a notification.
  void drop(const Collider& collider);
  void drop(const Rigidbody& body);

 private:
  std::vector<TouchingPair> touching_;  // normalised and sorted, see update()
};

}  // namespace engine
