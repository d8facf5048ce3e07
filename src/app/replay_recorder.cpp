// What the recorder keeps of each frame, and what it starts from.
#include "app/replay_recorder.h"

#include <algorithm>
#include <memory>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/screen.h"
#include "engine/settings_store.h"
#include "engine/world.h"

namespace app {

void ReplayRecorder::readInput(float unscaledDeltaTime) {
  const int frame = world_.time.frameCount;
  if (replay_.frameSeconds.empty()) replay_.screen = {engine::Screen::width(), engine::Screen::height()};
  replay_.frameSeconds.push_back(unscaledDeltaTime);
  if (replay_.frames() > kMostReplayFrames && !toldTooLong_) {
    toldTooLong_ = true;
    engine::Log::debug("The recording has passed the " + std::to_string(kMostReplayFrames) +
                       " frames a replay holds: its file will not be written");
  }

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

Replay ReplayRecorder::replay() const {
  Replay recorded = replay_;
  std::erase_if(recorded.presses, [&](const ButtonPress& press) { return press.frame > recorded.frames(); });
  return recorded;
}

void ReplayRecorder::notePress(std::string button) {
  replay_.presses.push_back({world_.time.frameCount + 1, std::move(button)});
}

ReplayRecorder& installReplayRecorder(engine::World& world, Replay start) {
  return static_cast<ReplayRecorder&>(world.addSystem(std::make_unique<ReplayRecorder>(world, std::move(start))));
}

Replay recordingStart(const Options& options, std::uint32_t seed) {
  Replay start;
  start.seed = seed;
  start.debugKeys = options.debugKeys;
  start.store = engine::settings().entries();
  for (const auto& [button, frame] : options.presses) start.presses.push_back({frame, button});
  return start;
}

std::optional<std::string> unrecordableStart(const Replay& start, std::optional<int> frames) {
  int longest = 1;
  for (const ButtonPress& press : start.presses) longest = std::max(longest, press.frame);
  const int length = frames.value_or(std::min(longest, kMostReplayFrames));
  if (length > kMostReplayFrames) {
    return "a replay holds at most " + std::to_string(kMostReplayFrames) + " frames, and the run is to last " +
           std::to_string(length);
  }
  // The start as a replay of a run of that length, with what only the run itself will tell at its plainest:
  // frames of 1/60 s, the screen at its default size (a window's own is known at its first frame).
  Replay probe = start;
  probe.screen = WindowSize{};
  probe.frameSeconds.assign(static_cast<size_t>(length), 1.0f / 60.0f);
  std::erase_if(probe.presses, [&](const ButtonPress& press) { return press.frame > length; });
  return replayRefusal(probe);
}

}  // namespace app
