// The page's main loop around the game's per-frame step.
#include "engine/web/web_main_loop.h"

#include <emscripten.h>
#include <emscripten/stack.h>

#include <cstdint>
#include <utility>

namespace engine::web {
namespace {

// An animation frame this close before the due time runs the frame: the display's beat wobbles by a
// millisecond or two, and waiting for the next one would halve the rate.
constexpr std::chrono::milliseconds kEarlyEnough{4};

struct MainLoop {
  std::function<bool()> frame;
  std::function<std::chrono::steady_clock::time_point()> due;
  std::function<int()> status;
};

void animationFrame(void* argument) {
  MainLoop& loop = *static_cast<MainLoop*>(argument);
  if (std::chrono::steady_clock::now() + kEarlyEnough < loop.due()) return;
  if (loop.frame()) return;
  emscripten_cancel_main_loop();
  emscripten_force_exit(loop.status());
}

}  // namespace

void runMainLoop(std::function<bool()> frame, std::function<std::chrono::steady_clock::time_point()> due,
                 std::function<int()> status) {
  // Lives as long as the page: the loop's callbacks reach it after this call has given up its stack.
  static MainLoop loop;
  loop = MainLoop{std::move(frame), std::move(due), std::move(status)};
  // Entering the loop unwinds to the page, and emscripten's exception wrappers hand the stack back on the
  // way: every later call into the game (an animation frame, a touch, a resize) would start on top of the
  // frames of runMainLoop's callers, which hold the world and the window for the whole run, and overwrite
  // them. Once main() has returned, and before the page's first event, the stack is moved below them for
  // good: they stay where they are, and the rest of the stack serves the loop.
  EM_ASM({ addOnPostRun(function() { stackRestore($0); }); }, emscripten_stack_get_current());
  // 0 frames a second: the browser's animation frames; true: this call never returns to its caller.
  emscripten_set_main_loop_arg(animationFrame, &loop, 0, true);
  __builtin_unreachable();
}

}  // namespace engine::web
