// The window's events, once a frame: the finger (left mouse button, or touches where the screen has
// them) and the game's keys for the input system, Space and Enter held as a finger too; while a name field
// has the focus, SDL's text input instead, with Backspace and Ctrl+V pasting; focus lost, minimised or
// hidden pauses the game, coming back resumes it (after at least one frame paused); Alt+Enter switches full
// screen; closing the window ends the game.
#pragma once

#include <memory>

#include "engine/input/away_state.h"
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

  // Handles every waiting event before a frame, telling `world` of pauses; false once the window has been
  // closed (the caller ends the loop and tells the world the application quits).
  bool pump(World& world);
  // The same between two frames, where a frame is not coming soon (the browser's page going out of sight
  // gets no more animation frames, and must pause the game now).
  void pumpBetweenFrames(World& world);
  // Off while a replay plays the pauses of its recording: the window's own focus then leaves the game be.
  void setFocusPauses(bool pauses) { focusPauses_ = pauses; }

  struct State;

 private:
  void handleEvents(World& world);
  void tell(World& world, std::optional<bool> paused);

  SdlWindow& window_;
  std::shared_ptr<State> state_;
  AwayState away_;
  bool focusPauses_ = true;
  bool typing_ = false;  // SDL's text input is on
  bool closed_ = false;  // the window has been closed: no more frames
};

}  // namespace engine::sdl
