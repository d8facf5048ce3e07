// Playing a scripted timeline of touches and keys back, frame by frame.
#include "engine/input/scripted_input.h"

namespace engine {

ScriptedInput& ScriptedInput::press(double time, Vector2 position) {
  events_.push_back({Event::Kind::Press, time, position, Key::Space});
  return *this;
}

ScriptedInput& ScriptedInput::release(double time) {
  events_.push_back({Event::Kind::Release, time, {}, Key::Space});
  return *this;
}

ScriptedInput& ScriptedInput::key(double time, Key key) {
  events_.push_back({Event::Kind::Key, time, {}, key});
  return *this;
}

InputSample ScriptedInput::sample(double realTime) {
  current_.keysPressed.clear();
  bool pressedNow = false;
  while (next_ < events_.size() && events_[next_].time <= realTime) {
    const Event& event = events_[next_];
    // A press and its release due in the same frame still show as a touch of one frame.
    if (event.kind == Event::Kind::Release && pressedNow) break;
    ++next_;
    switch (event.kind) {
      case Event::Kind::Press:
        current_.pointerHeld = true;
        current_.pointerPosition = event.position;
        pressedNow = true;
        break;
      case Event::Kind::Release:
        current_.pointerHeld = false;
        break;
      case Event::Kind::Key:
        current_.keysPressed.push_back(event.key);
        break;
    }
  }
  current_.touchCount = current_.pointerHeld ? 1 : 0;
  return current_;
}

}  // namespace engine
