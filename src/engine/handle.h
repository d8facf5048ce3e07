// Handles to scene objects and components that read as absent once their target is destroyed.
// A handle keeps the target's instance id, never reused, and checks it against the live table of the
// current world on every access, so a handle kept across frames or scene reloads cannot dangle.
#pragma once

#include <cstdint>

namespace engine {

using InstanceId = std::uint64_t;

// Looks up a live instance by id in the current world; nullptr when it has been destroyed.
void* liveInstance(InstanceId id);

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : id_(target ? target->instanceId() : 0), target_(target) {}  // NOLINT: reads like a reference
  Handle(T& target) : Handle(&target) {}                                            // NOLINT

  // Ids are never reused, so a live id means the pointer kept beside it is still the same instance.
  T* get() const { return id_ != 0 && liveInstance(id_) != nullptr ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  InstanceId id_ = 0;
  T* target_ = nullptr;
};

}  // namespace engine
