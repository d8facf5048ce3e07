// The windowed run: the SDL window with its GL ES context, the 3D and UI passes, the window's finger and
// keys, and the pacing of frames (60 a second unless the game asks otherwise). With --screenshot the same
// loop runs offscreen on fixed 1/60 s frames and writes one frame to a PNG file; a replay's frames are
// paced as they were recorded.
//
// The loop is a per-frame step, runFrame(): pump the window's events, follow its size, the world's frame
// (see engine/world.h), the UI pass, the screenshot, the swap, then the pacing bookkeeping, which says when
// the next frame is due (and paints a picture into the cache with time to spare). Natively run() calls it
// and sleeps until the next is due; the browser build hands it to the page's main loop (engine/web), where
// requestAnimationFrame paces the frames and a frame is left out while the next one is not yet due.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "app/replay_file.h"
#include "engine/input/input.h"

namespace engine {
class World;
}
namespace engine::gles {
class GlesRenderer;
}

namespace app {

class FrameOverlay;

class WindowLoop {
 public:
  // Opens the window; nullptr (after one log line) when no window can be had.
  static std::unique_ptr<WindowLoop> open(const Options& options);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Gives the world the window's input, the renderer and the UI drawn through the window's painter and
  // text. The loop must outlive the world.
  // Installs the window's renderer, UI and input; `finger`, when given, plays instead of the mouse (an
  // autoplayer filmed for screenshots).
  void install(engine::World& world, std::unique_ptr<engine::InputSource> finger = nullptr);

  // Runs frames until the window is closed, --frames have run or the screenshot is written, then calls
  // `ended` with the exit status (1 when the screenshot cannot be written), which may destroy this loop. A
  // replay's frames last as long as they did when it was recorded, and there are as many. Natively the
  // frames run inside this call, and `ended` before it returns. In the browser build the page's main loop
  // runs them after this call has returned, `ended` comes from the last one, and the world, the replay and
  // this loop must be on the heap; while they run, the page going out of sight pauses the game at once.
  void run(engine::World& world, const Replay* replay, std::function<void(int status)> ended);

  // The per-frame step. start() readies a run of `world` (and the replay's frames, if any); each
  // runFrame() then runs one frame and says whether another follows. Once none does, status() is the
  // run's exit status.
  void start(engine::World& world, const Replay* replay);
  bool runFrame();
  int status() const { return status_; }
  // When the next frame should begin: at once after a frame that was not shown, else on the pacer's beat
  // (or, in a replay, after the recorded frame's time).
  std::chrono::steady_clock::time_point nextFrameDue() const { return due_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Parts;
  // What lasts from one frame of a run to the next.
  struct Run {
    engine::World* world = nullptr;
    const Replay* replay = nullptr;
    std::optional<int> lastFrame;
    int frame = 0;  // the frames run so far
    FramePacer pacer;
    std::unique_ptr<FrameOverlay> overlay;
    Clock::time_point origin;
    Clock::time_point previous;
  };

  WindowLoop(const Options& options, std::unique_ptr<Parts> parts);

  // Tells the camera and the UI the framebuffer's size, and the window the game's vertical sync.
  void followWindow(engine::World& world);
  // The bookkeeping after a shown frame that began at `start` and lasted `realSeconds` of the game.
  void pace(Clock::time_point start, float realSeconds);

  Options options_;
  std::unique_ptr<Parts> parts_;
  // The world's 3D pass, which the world owns: it lasts as long as the world this loop runs.
  engine::gles::GlesRenderer* renderer_ = nullptr;
  int verticalSync_ = -1;
  std::unique_ptr<Run> run_;
  Clock::time_point due_;
  int status_ = 0;
};

}  // namespace app
