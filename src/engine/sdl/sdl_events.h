// The window's events, once a frame: the finger (left mouse button, or touches where the screen has
// them) and the game's keys for the input system, Space and Enter held as a finger too; while a name field
// has the focus, SDL's text input instead, with Backspace and Ctrl+V pasting; focus lost, minimised or
// hidden pauses the game, coming back resumes it; Alt+Enter switches full screen; closing the window ends
// the game.
#pragma once

#include <memory>

#include "engine/input/input.h"

namespace engine {
class World;
}

namespace engine::sdl {

class SdlWindow;

class SdlEvents {
 public:
  explicit SdlEvents(SdlWindow& window);
  ~SdlEvents();

  // The input source to install in the world: it reports what the pump has seen.
  std::unique_ptr<InputSource> makeInputSource();

  // Handles every waiting event, telling `world` of pauses; false once the window has been closed
  // (the caller ends the loop and tells the world the application quits).
  bool pump(World& world);
  // Off while a replay plays the pauses of its recording: the window's own focus then leaves the game be.
  void setFocusPauses(bool pauses) { focusPauses_ = pauses; }

  struct State;

 private:
  SdlWindow& window_;
  std::shared_ptr<State> state_;
  bool paused_ = false;
  bool focusPauses_ = true;
  bool typing_ = false;  // SDL's text input is on
};

}  // namespace engine::sdl
