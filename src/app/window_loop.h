// The windowed run: the SDL window with its GL ES context, the 3D and UI passes, the window's finger and
// keys, and the pacing of frames (60 a second unless the game asks otherwise). With --screenshot the same
// loop runs offscreen on fixed 1/60 s frames and writes one frame to a PNG file; a replay's frames are
// paced as they were recorded.
#pragma once

#include <memory>

#include "app/command_line.h"
#include "app/replay_file.h"
#include "engine/input/input.h"

namespace engine {
class World;
}

namespace app {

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

  // Runs frames until the window is closed, --frames have run or the screenshot is written; returns the
  // exit status (1 when the screenshot cannot be written). A replay's frames last as long as they did when
  // it was recorded, and there are as many.
  int run(engine::World& world, const Replay* replay = nullptr);

 private:
  struct Parts;

  WindowLoop(const Options& options, std::unique_ptr<Parts> parts);

  // Tells the camera and the UI the framebuffer's size, and the window the game's vertical sync.
  void followWindow(engine::World& world);

  Options options_;
  std::unique_ptr<Parts> parts_;
  int verticalSync_ = -1;
};

}  // namespace app
