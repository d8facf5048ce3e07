// Clip events: which events a stretch of playback crosses, and delivering one to the behaviours of the
// animated object by operation name.
#pragma once

#include <functional>
#include <string>
#include <unordered_set>

#include "engine/animation/animation_clip.h"

namespace engine {

class GameObject;

// Playback times within this many seconds of the clip's end count as at the end, so frames of 1/60 s
// summed in floats reach a 1 s clip's end on the 60th frame and not the 61st.
inline constexpr double kClipEndTolerance = 1e-5;

// Moves `time` (seconds since the clip started, past its length for loops) onto a loop boundary or the
// clip's end when it lies within kClipEndTolerance of one.
double snapToClipEnd(const AnimationClip& clip, double time);

// Calls `fire(event, at)` for every event that playback crosses going from `from` to `to` (seconds since
// the clip started; a looping clip repeats its events every length), in time order. An event at `from`
// counts only when `includeFrom` (the clip has just been entered there). `at` is the event's time on
// the same scale. Stops early when `fire` returns false.
void forEachEventCrossed(const AnimationClip& clip, double from, double to, bool includeFrom,
                         const std::function<bool(const AnimationEvent&, double at)>& fire);

// Delivers events for one animated component; remembers which names had no receiver so each is logged once.
class EventDelivery {
 public:
  // Calls the event's operation on every behaviour of `object` that has it, enabled or not, in the order
  // they were added. With no receiver at all: one log line per event name, naming `owner`.
  void deliver(GameObject& object, const AnimationEvent& event, const std::string& owner);

 private:
  std::unordered_set<std::string> reported_;
};

}  // namespace engine
