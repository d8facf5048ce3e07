// Crossing clip events in time order, loops included, and calling them by name.
#include "engine/animation/clip_events.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/log.h"

namespace engine {

double snapToClipEnd(const AnimationClip& clip, double time) {
  const double length = clip.length;
  const double boundary = clip.loop ? std::round(time / length) * length : length;
  return std::abs(time - boundary) <= kClipEndTolerance ? boundary : time;
}

void forEachEventCrossed(const AnimationClip& clip, double from, double to, bool includeFrom,
                         const std::function<bool(const AnimationEvent&, double at)>& fire) {
  if (clip.events.empty() || to < from) return;
  const double length = clip.length;
  // A loop's events at `length` and at 0 meet at each boundary: the ending cycle's come first. One cycle
  // more on each side than the division says, so rounding at a boundary never skips an event; the test
  // on `at` alone decides, and it partitions the time line between successive stretches.
  const auto firstCycle =
      clip.loop ? std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(from / length)) - 1) : 0;
  const auto lastCycle = clip.loop ? static_cast<std::int64_t>(std::floor(to / length)) + 1 : 0;
  for (std::int64_t cycle = firstCycle; cycle <= lastCycle; ++cycle) {
    for (const AnimationEvent& event : clip.events) {
      const double at = static_cast<double>(cycle) * length + event.time;
      const bool crossed = (at > from || (includeFrom && at == from)) && at <= to;
      if (crossed && !fire(event, at)) return;
    }
  }
}

void EventDelivery::deliver(GameObject& object, const AnimationEvent& event, const std::string& owner) {
  // A receiver may add or remove components: call through handles taken first.
  std::vector<Handle<Behaviour>> receivers;
  for (const auto& component : object.components()) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour && behaviour->calls().has(event.call)) receivers.emplace_back(behaviour);
  }
  if (receivers.empty()) {
    if (reported_.insert(event.call).second) {
      Log::debug(owner + ": no behaviour on it has the operation \"" + event.call + "\" that a clip event calls");
    }
    return;
  }
  for (const Handle<Behaviour>& receiver : receivers) {
    if (Behaviour* behaviour = receiver.get()) behaviour->calls().call(*behaviour, event.call, event.arg);
  }
}

}  // namespace engine
