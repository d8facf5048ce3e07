// The browser's frame loop: each animation frame of the page (requestAnimationFrame, through
// emscripten_set_main_loop, without ASYNCIFY) runs the game's per-frame step, unless the step's next frame
// is not yet due, which keeps the frame pacer's 30 a second on a 60 Hz display.
#pragma once

#include <chrono>
#include <functional>

namespace engine::web {

// Hands the frames to the page and returns at once: `frame` runs once an animation frame comes at or after
// `due()`, until it returns false; the loop then stops and `ended` runs, from that last animation frame.
// Whatever the frames reach must outlive this call (the heap, not the caller's stack, which is gone by the
// first frame).
void runMainLoop(std::function<bool()> frame, std::function<std::chrono::steady_clock::time_point()> due,
                 std::function<void()> ended);

}  // namespace engine::web
