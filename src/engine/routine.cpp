// The awaitables of waiting routines, stamped against the current world's clocks.
#include "engine/routine.h"

#include "engine/world.h"

namespace engine {

WaitAwaiter seconds(float duration) {
  return {Wait{Wait::Kind::ScaledUntil, World::current().time.time + duration, {}}};
}

WaitAwaiter real_seconds(float duration) {
  return {Wait{Wait::Kind::RealUntil, World::current().time.unscaledTime + duration, {}}};
}

WaitAwaiter next_frame() { return {Wait{Wait::Kind::NextFrame, 0.0, {}}}; }

WaitAwaiter until(std::function<bool()> condition) {
  return {Wait{Wait::Kind::Condition, 0.0, std::move(condition)}};
}

}  // namespace engine
