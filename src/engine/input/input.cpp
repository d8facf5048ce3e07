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
  // The interface claimed the current press: set in its frame, kept through the frame of its release.
  bool claimed = false;
  // The finger key pressed a menu button, or answered a lesson: it is no finger until it comes up.
  bool keyLifted = false;
  // The finger as the game last saw it in the previous frame, for this frame's edges.
  bool wasFinger = false;
};

// The frame's input as the game reads it. There is one finger and one keyboard, so one state serves
// whichever world is running.
FrameInput& frameInput() {
  static FrameInput state;
  return state;
}

int touchesOf(const InputSample& sample) { return std::max(sample.touchCount, sample.pointerHeld ? 1 : 0); }

// Read when asked, not when sampled: the interface may claim the pointer after the sample, in the frame.
bool fingerNow(const FrameInput& state) {
  return (state.now.pointerHeld && !state.claimed) || (state.now.keyHeld && !state.keyLifted);
}

class InputSystem : public FrameSystem {
 public:
  InputSystem(World& world, std::unique_ptr<InputSource> source) : world_(world), source_(std::move(source)) {
    frameInput() = {};
  }

  void readInput(float /*unscaledDeltaTime*/) override {
    FrameInput& state = frameInput();
    const bool wasHeld = state.now.pointerHeld;
    state.wasFinger = fingerNow(state);
    // A claim lasts until the frame after the claimed press came up, so the game never sees its release.
    if (!wasHeld) state.claimed = false;
    state.now = source_ ? source_->sample(world_.time.unscaledTime) : InputSample{};
    state.pressed = state.now.pointerHeld && !wasHeld;
    state.released = !state.now.pointerHeld && wasHeld;
    if (!state.now.keyHeld) state.keyLifted = false;
  }

 private:
  World& world_;
  std::unique_ptr<InputSource> source_;
};

}  // namespace

bool Input::pointerHeld() { return frameInput().now.pointerHeld && !frameInput().claimed; }
bool Input::pointerPressed() { return frameInput().pressed && !frameInput().claimed; }
bool Input::pointerReleased() { return frameInput().released && !frameInput().claimed; }
Vector2 Input::pointerPosition() { return frameInput().now.pointerPosition; }

int Input::touchCount() {
  const FrameInput& state = frameInput();
  return state.claimed ? 0 : touchesOf(state.now);
}

bool Input::keyPressed(Key key) {
  const auto& keys = frameInput().now.keysPressed;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Input::claimPointer() {
  FrameInput& state = frameInput();
  if (state.now.pointerHeld) state.claimed = true;
}

Input::Pointer Input::interfacePointer() {
  const FrameInput& state = frameInput();
  return {state.now.pointerHeld, state.pressed, state.released, state.now.pointerPosition, touchesOf(state.now)};
}

bool Input::fingerHeld() { return fingerNow(frameInput()); }
bool Input::fingerPressed() { return fingerNow(frameInput()) && !frameInput().wasFinger; }
bool Input::fingerReleased() { return !fingerNow(frameInput()) && frameInput().wasFinger; }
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
