// A part attached to a scene object: behaviours, and the engine's own parts (bodies, colliders, animators).
#pragma once

#include "engine/object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  explicit Component(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform& transform() const;

 private:
  GameObject& owner_;
};

}  // namespace engine
