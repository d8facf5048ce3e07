// Playing a scripted timeline of touches, keys and typing back, frame by frame.
#include "engine/input/scripted_input.h"

namespace engine {

// Appends timed events to one list and replays them through a cursor that only moves forward. Each
// sample applies the events due by its time to a kept state, then returns that state. The cursor
// stops at the first event not yet due, so an event added out of time order waits for the later
// one ahead of it.
ScriptedInput& ScriptedInput::press(double time, Vector2 position) {
  events_.push_back({Event::Kind::Press, time, position, Key::Space, {}});
  return *this;
}

ScriptedInput& ScriptedInput::release(double time) {
  events_.push_back({Event::Kind::Release, time, {}, Key::Space, {}});
  return *this;
}

ScriptedInput& ScriptedInput::key(double time, Key key) {
  events_.push_back({Event::Kind::Key, time, {}, key, {}});
  return *this;
}

ScriptedInput& ScriptedInput::keyDown(double time, Key key) {
  events_.push_back({Event::Kind::KeyDown, time, {}, key, {}});
  return *this;
}

ScriptedInput& ScriptedInput::keyUp(double time, Key key) {
  events_.push_back({Event::Kind::KeyUp, time, {}, key, {}});
  return *this;
}

ScriptedInput& ScriptedInput::type(double time, std::string text) {
  events_.push_back({Event::Kind::Type, time, {}, Key::Space, std::move(text)});
  return *this;
}

InputSample ScriptedInput::sample(double realTime) {
  // Only the pressed keys and the text belong to a single sample; the pointer and the held keys
  // carry over until an event changes them.
  current_.keysPressed.clear();
  current_.typed.clear();
  bool pressedNow = false;
  bool keyDownNow = false;
  while (next_ < events_.size() && events_[next_].time <= realTime) {
    const Event& event = events_[next_];
    // A press and its release due in the same frame still show as a touch of one frame; so does a finger
    // key that goes down and up.
    if (event.kind == Event::Kind::Release && pressedNow) break;
    // Stopping before the cursor moves leaves the KeyUp for the next sample: down at 1.00 and up
    // at 1.01, sampled at 1.02, still reads as held once.
    if (event.kind == Event::Kind::KeyUp && keyDownNow) break;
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
      case Event::Kind::KeyDown:
        current_.keysPressed.push_back(event.key);
        if (isFingerKey(event.key)) {
          // Counted, so with Space and Enter both down, releasing one still leaves a finger.
          ++fingerKeysDown_;
          keyDownNow = true;
        }
        break;
      case Event::Kind::KeyUp:
        if (isFingerKey(event.key) && fingerKeysDown_ > 0) --fingerKeysDown_;
        break;
      case Event::Kind::Type:
        current_.typed += event.text;
        break;
    }
  }
  current_.touchCount = current_.pointerHeld ? 1 : 0;
  current_.keyHeld = fingerKeysDown_ > 0;
  return current_;
}

}  // namespace engine
