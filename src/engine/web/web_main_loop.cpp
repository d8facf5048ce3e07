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
  // 0 frames a second: the browser's animation frames; true: this call never returns, and the caller's
  // stack (the world, the window) stays as it is for the loop.
  emscripten_set_main_loop_arg(animationFrame, &loop, 0, true);
  __builtin_unreachable();
}

}  // namespace engine::web
