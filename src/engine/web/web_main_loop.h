// The browser's frame loop: each animation frame of the page (requestAnimationFrame, through
// emscripten_set_main_loop, without ASYNCIFY) runs the game's per-frame step, unless the step's next frame
// is not yet due, which keeps the frame pacer's 30 a second on a 60 Hz display.
#pragma once

#include <chrono>
#include <functional>

namespace engine::web {

// Hands the frames to the page and never returns: `frame` runs once an animation frame comes at or after
// `due()`, until it returns false; the program then ends with `status()`.
[[noreturn]] void runMainLoop(std::function<bool()> frame, std::function<std::chrono::steady_clock::time_point()> due,
                              std::function<int()> status);

}  // namespace engine::web
