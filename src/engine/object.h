// The base of everything in the scene that has an identity: scene objects and their components.
#pragma once

#include "engine/handle.h"

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  InstanceId instanceId() const { return id_; }

 private:
  InstanceId id_;
};

}  // namespace engine
