// The page's main loop around the game's per-frame step.
#include "engine/web/web_main_loop.h"

#include <emscripten.h>
#include <emscripten/stack.h>

#include <cstdint>
#include <utility>

// emscripten's own stack switch (compiler-rt's stack_ops), which its exception wrappers use too.
extern "C" void stackRestore(std::uintptr_t stackPointer);

namespace engine::web {
namespace {

// An animation frame this close before the due time runs the frame: the display's beat wobbles by a
// millisecond or two, and waiting for the next one would halve the rate.
constexpr std::chrono::milliseconds kEarlyEnough{4};

struct MainLoop {
  std::function<bool()> frame;
  std::function<std::chrono::steady_clock::time_point()> due;
  std::function<int()> status;
  // The stack as it was when the loop was entered: everything above it (the world, the window, the stores
  // of the callers of runMainLoop) stays in use for the whole run.
  std::uintptr_t liveStackEnd = 0;
};

MainLoop& mainLoop() {
  // Lives as long as the page: the loop's callbacks reach it after runMainLoop has given up its stack.
  static MainLoop loop;
  return loop;
}

[[gnu::noinline]] void runDueFrame() {
  MainLoop& loop = mainLoop();
  if (std::chrono::steady_clock::now() + kEarlyEnough < loop.due()) return;
  if (loop.frame()) return;
  emscripten_cancel_main_loop();
  emscripten_force_exit(loop.status());
}

// Entering the loop leaves the callers' frames where they are, but emscripten's exception wrappers give
// their stack back as the entry unwinds, so each animation frame would start on top of the world and
// overwrite it. Each one runs below the frames still in use instead. This function keeps no locals on the
// stack itself, so nothing of its own lands on them before the switch.
void animationFrame(void*) {
  const std::uintptr_t entered = emscripten_stack_get_current();
  stackRestore(mainLoop().liveStackEnd);
  runDueFrame();
  stackRestore(entered);
}

}  // namespace

void runMainLoop(std::function<bool()> frame, std::function<std::chrono::steady_clock::time_point()> due,
                 std::function<int()> status) {
  MainLoop& loop = mainLoop();
  loop = MainLoop{std::move(frame), std::move(due), std::move(status), emscripten_stack_get_current()};
  // 0 frames a second: the browser's animation frames; true: this call never returns to its caller.
  emscripten_set_main_loop_arg(animationFrame, nullptr, 0, true);
  __builtin_unreachable();
}

}  // namespace engine::web
