// A timeline of finger presses, releases and key presses at set real times, for headless runs and tests.
#pragma once

#include <vector>

#include "engine/input/input.h"

namespace engine {

class ScriptedInput : public InputSource {
 public:
  // Times are real seconds since the world started; events must be added in time order.
  ScriptedInput& press(double time, Vector2 position = {270.0f, 480.0f});
  ScriptedInput& release(double time);
  ScriptedInput& key(double time, Key key);

  InputSample sample(double realTime) override;

 private:
  struct Event {
    enum class Kind { Press, Release, Key } kind;
    double time;
    Vector2 position;
    Key key;
  };
  std::vector<Event> events_;
  size_t next_ = 0;
  InputSample current_;
};

}  // namespace engine
