// The input system: samples the installed source at the start of each frame and keeps this frame's edges.
#include "engine/input/input.h"

#include <algorithm>

#include "engine/frame_system.h"
#include "engine/world.h"

namespace engine {
namespace {

struct FrameInput {
  InputSample now;
  bool pressed = false;
  bool released = false;
  bool finger = false;
  bool fingerReleased = false;
  // The finger key pressed a menu button: it is no finger until it comes up.
  bool keyLifted = false;
};

// The frame's input as the game reads it. There is one finger and one keyboard, so one state serves
// whichever world is running.
FrameInput& frameInput() {
  static FrameInput state;
  return state;
}

class InputSystem : public FrameSystem {
 public:
  InputSystem(World& world, std::unique_ptr<InputSource> source) : world_(world), source_(std::move(source)) {
    frameInput() = {};
  }

  void readInput(float /*unscaledDeltaTime*/) override {
    FrameInput& state = frameInput();
    const bool wasHeld = state.now.pointerHeld;
    const bool wasFinger = state.finger;
    state.now = source_ ? source_->sample(world_.time.unscaledTime) : InputSample{};
    state.pressed = state.now.pointerHeld && !wasHeld;
    state.released = !state.now.pointerHeld && wasHeld;
    if (!state.now.keyHeld) state.keyLifted = false;
    state.finger = state.now.pointerHeld || (state.now.keyHeld && !state.keyLifted);
    state.fingerReleased = !state.finger && wasFinger;
  }

 private:
  World& world_;
  std::unique_ptr<InputSource> source_;
};

}  // namespace

bool Input::pointerHeld() { return frameInput().now.pointerHeld; }
bool Input::pointerPressed() { return frameInput().pressed; }
bool Input::pointerReleased() { return frameInput().released; }
Vector2 Input::pointerPosition() { return frameInput().now.pointerPosition; }

int Input::touchCount() {
  const InputSample& now = frameInput().now;
  return std::max(now.touchCount, now.pointerHeld ? 1 : 0);
}

bool Input::keyPressed(Key key) {
  const auto& keys = frameInput().now.keysPressed;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool Input::fingerHeld() { return frameInput().finger; }
bool Input::fingerReleased() { return frameInput().fingerReleased; }
bool Input::keyHeld() { return frameInput().now.keyHeld; }

void Input::liftKeyFinger() {
  FrameInput& state = frameInput();
  state.keyLifted = state.now.keyHeld;
}

const std::string& Input::typed() { return frameInput().now.typed; }

void Input::install(World& world, std::unique_ptr<InputSource> source) {
  world.addSystem(std::make_unique<InputSystem>(world, std::move(source)));
}

}  // namespace engine
