// Instance ids: unique for the life of the process, so a handle never confuses a new object with an old one.
#include "engine/object.h"

#include <atomic>

#include "engine/world.h"

namespace engine {
namespace {
std::atomic<InstanceId> nextInstanceId{1};
}  // namespace

Object::Object() : id_(nextInstanceId.fetch_add(1)) {}

void* liveInstance(InstanceId id) {
  World* world = World::currentOrNull();
  return world ? world->liveInstance(id) : nullptr;
}

}  // namespace engine
