// Opening the window: SDL's video, an OpenGL ES 3.0 context (Mesa gives 3.2), and a depth buffer.
#include "engine/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/log.h"

namespace engine::sdl {
namespace {

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// In the browser the page's canvas is the display, and the environment names none.
bool hasDisplay() {
#if defined(__EMSCRIPTEN__)
  return true;
#else
  return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER");
#endif
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options) {
  if (options.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!hasDisplay()) {
    // SDL would fall back to its invisible offscreen window: a game nobody can see.
    Log::debug("No display ($DISPLAY and $WAYLAND_DISPLAY are not set): running headless");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::debug(std::string("No display to open a window on (") + SDL_GetError() + "): running headless");
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!options.offscreen && !isSet("SDL_VIDEODRIVER") && driver && std::strcmp(driver, "offscreen") == 0) {
    Log::debug("The display cannot be reached: running headless");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    Log::debug(std::string("The window does not open (") + SDL_GetError() + "): running headless");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    Log::debug(std::string("No OpenGL ES 3 for the window (") + SDL_GetError() + "): running headless");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
}

SdlWindow::~SdlWindow() {
  // The context goes before its window, and the video subsystem last.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::drawableWidth() const {
  int width = 0;
  SDL_GL_GetDrawableSize(window_, &width, nullptr);
  return width;
}

int SdlWindow::drawableHeight() const {
  int height = 0;
  SDL_GL_GetDrawableSize(window_, nullptr, &height);
  return height;
}

int SdlWindow::windowWidth() const {
  int width = 0;
  SDL_GetWindowSize(window_, &width, nullptr);
  return width;
}

int SdlWindow::windowHeight() const {
  int height = 0;
  SDL_GetWindowSize(window_, nullptr, &height);
  return height;
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

void SdlWindow::setVerticalSync(bool on) {
#if defined(__EMSCRIPTEN__)
  // The page's frames are its animation frames, on the display's beat. SDL would turn a swap interval of 0
  // into a main loop on timeouts, run as fast as the page can, which no display shows.
  static_cast<void>(on);
#else
  SDL_GL_SetSwapInterval(on ? 1 : 0);
#endif
}

void SdlWindow::toggleFullScreen() {
  // The state is read from the window's flags, not remembered here, so the toggle starts from what
  // SDL reports. SDL's desktop mode flag includes the plain full screen bit, so either mode counts
  // as full.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine::sdl
