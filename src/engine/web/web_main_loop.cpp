// The page's main loop around the game's per-frame step.
#include "engine/web/web_main_loop.h"

#include <emscripten.h>

#include <utility>

namespace engine::web {
namespace {

// An animation frame this close before the due time runs the frame: the display's beat wobbles by a
// millisecond or two, and waiting for the next one would halve the rate.
constexpr std::chrono::milliseconds kEarlyEnough{4};

struct MainLoop {
  std::function<bool()> frame;
  std::function<std::chrono::steady_clock::time_point()> due;
  std::function<void()> ended;
};

MainLoop& mainLoop() {
  static MainLoop loop;
  return loop;
}

void animationFrame() {
  MainLoop& loop = mainLoop();
  if (std::chrono::steady_clock::now() + kEarlyEnough < loop.due()) return;
  if (loop.frame()) return;
  emscripten_cancel_main_loop();
  // The run's end may destroy what the loop's functions reach: they go first.
  const std::function<void()> ended = std::move(loop.ended);
  loop = MainLoop{};
  ended();
}

}  // namespace

void runMainLoop(std::function<bool()> frame, std::function<std::chrono::steady_clock::time_point()> due,
                 std::function<void()> ended) {
  mainLoop() = MainLoop{std::move(frame), std::move(due), std::move(ended)};
  // 0 frames a second: the browser's animation frames. Not simulating an endless loop: that throws through
  // the caller, and the exception handling of the wasm build restores the stack pointer at every frame it
  // passes, so the caller's objects would lie in free stack that the next frames write over.
  emscripten_set_main_loop(animationFrame, 0, false);
}

}  // namespace engine::web
