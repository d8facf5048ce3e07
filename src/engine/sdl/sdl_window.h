// The game's window and its OpenGL ES 3 context. Portrait by default; resizable; Alt+Enter switches
// full screen (the event pump asks for it). With the offscreen video driver there is no window on any
// screen at all, only the context's framebuffer, which is how screenshots are taken without a display.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine::sdl {

struct WindowOptions {
  std::string title = "Seesaw Duel";
  int width = 540;
  int height = 960;
  // Use SDL's offscreen driver (EGL without a display server) instead of the desktop's.
  bool offscreen = false;
};

class SdlWindow {
 public:
  // Opens the window and makes its context current; nullptr (with one log line saying why) when there
  // is no display or no OpenGL ES 3.
  static std::unique_ptr<SdlWindow> open(const WindowOptions& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // The framebuffer's size in pixels (larger than the window's size on high-density screens).
  int drawableWidth() const;
  int drawableHeight() const;
  // The window's size in screen coordinates, as mouse events measure it.
  int windowWidth() const;
  int windowHeight() const;

  void swap();
  void setVerticalSync(bool on);
  void toggleFullScreen();

 private:
  SdlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

  SDL_Window* window_;
  void* context_;
};

}  // namespace engine::sdl
