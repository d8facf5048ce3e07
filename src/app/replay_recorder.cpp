// What the recorder keeps of each frame.
#include "app/replay_recorder.h"

#include <memory>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/world.h"

namespace app {

void ReplayRecorder::readInput(float unscaledDeltaTime) {
  const int frame = world_.time.frameCount;
  if (replay_.frameSeconds.empty()) replay_.screen = {engine::Screen::width(), engine::Screen::height()};
  replay_.frameSeconds.push_back(unscaledDeltaTime);

  const FingerChange now{frame, engine::Input::pointerHeld(), engine::Input::pointerPosition(),
                         engine::Input::touchCount()};
  // Where a finger is that is up is read only where it came up, which is a change of its own.
  const bool moved = now.held && now.position != finger_.position;
  if (now.held != finger_.held || now.touches != finger_.touches || moved) {
    replay_.finger.push_back(now);
    finger_ = now;
  }
  if (world_.applicationPaused() != paused_) {
    paused_ = world_.applicationPaused();
    replay_.pauses.push_back({frame, paused_});
  }
  for (const engine::KeyName& named : engine::kKeyNames) {
    if (engine::Input::keyPressed(named.key)) replay_.keys.push_back({frame, named.key});
  }
}

void ReplayRecorder::notePress(std::string button) {
  replay_.presses.push_back({world_.time.frameCount + 1, std::move(button)});
}

ReplayRecorder& installReplayRecorder(engine::World& world, Replay start) {
  return static_cast<ReplayRecorder&>(world.addSystem(std::make_unique<ReplayRecorder>(world, std::move(start))));
}

}  // namespace app
