// A timeline of finger presses, releases, key presses and typing at set real times, for headless runs and
// tests.
#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class ScriptedInput : public InputSource {
 public:
  // Times are real seconds since the world started; events must be added in time order.
  ScriptedInput& press(double time, Vector2 position = {270.0f, 480.0f});
  ScriptedInput& release(double time);
  // A key that goes down and comes up again within the frame.
  ScriptedInput& key(double time, Key key);
  // A key that goes down and stays down until keyUp: a finger key held is a finger.
  ScriptedInput& keyDown(double time, Key key);
  ScriptedInput& keyUp(double time, Key key);
  // Text typed at that time, UTF-8 (kBackspace for the Backspace key).
  ScriptedInput& type(double time, std::string text);

  InputSample sample(double realTime) override;

 private:
  struct Event {
    enum class Kind { Press, Release, Key, KeyDown, KeyUp, Type } kind;
    double time;
    Vector2 position;
    Key key;
    std::string text;
  };
  std::vector<Event> events_;
  size_t next_ = 0;
  InputSample current_;
  int fingerKeysDown_ = 0;
};

}  // namespace engine
