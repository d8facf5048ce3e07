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

  // The pointer as it is: what the interface claims of it is worked out again when the run is replayed.
  const engine::Input::Pointer pointer = engine::Input::interfacePointer();
  const FingerChange now{frame, pointer.held, pointer.position, pointer.touches, engine::Input::keyHeld()};
  // Where a finger is that is up is read only where it came up, which is a change of its own.
  const bool moved = now.held && now.position != finger_.position;
  if (now.held != finger_.held || now.touches != finger_.touches || now.keyHeld != finger_.keyHeld || moved) {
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
  if (!engine::Input::typed().empty()) replay_.typing.push_back({frame, engine::Input::typed()});
}

void ReplayRecorder::notePress(std::string button) {
  replay_.presses.push_back({world_.time.frameCount + 1, std::move(button)});
}

ReplayRecorder& installReplayRecorder(engine::World& world, Replay start) {
  return static_cast<ReplayRecorder&>(world.addSystem(std::make_unique<ReplayRecorder>(world, std::move(start))));
}

}  // namespace app
