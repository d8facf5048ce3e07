// Turning SDL events into the game's input sample and its pause, resume and quit.
#include "engine/sdl/sdl_events.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/sdl/sdl_window.h"
#include "engine/world.h"

namespace engine::sdl {

struct SdlEvents::State {
  bool mouseHeld = false;
  Vector2 mouse{0.0f, 0.0f};
  // Fingers on a touch screen by id, in screen pixels; the first one down is the primary pointer.
  std::map<SDL_FingerID, Vector2> fingers;
  std::vector<SDL_FingerID> fingerOrder;
  std::vector<Key> keysPressed;  // since the last sample
  // A tap that went down and up between two samples still shows as one frame held.
  bool tapLatched = false;
};

namespace {

std::optional<Key> gameKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_f:
      return Key::F;
    case SDLK_k:
      return Key::K;
    case SDLK_p:
      return Key::P;
    case SDLK_q:
      return Key::Q;
    case SDLK_j:
      return Key::J;
    case SDLK_z:
      return Key::Z;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    default:
      return std::nullopt;
  }
}

class SdlInputSource : public InputSource {
 public:
  explicit SdlInputSource(std::shared_ptr<SdlEvents::State> state) : state_(std::move(state)) {}

  InputSample sample(double /*realTime*/) override {
    SdlEvents::State& state = *state_;
    InputSample sample;
    sample.touchCount = static_cast<int>(state.fingers.size());
    if (!state.fingerOrder.empty()) {
      sample.pointerHeld = true;
      sample.pointerPosition = state.fingers.at(state.fingerOrder.front());
    } else {
      sample.pointerHeld = state.mouseHeld || state.tapLatched;
      sample.pointerPosition = state.mouse;
    }
    state.tapLatched = false;
    sample.keysPressed.swap(state.keysPressed);
    return sample;
  }

 private:
  std::shared_ptr<SdlEvents::State> state_;
};

}  // namespace

SdlEvents::SdlEvents(SdlWindow& window) : window_(window), state_(std::make_shared<State>()) {}

SdlEvents::~SdlEvents() = default;

std::unique_ptr<InputSource> SdlEvents::makeInputSource() { return std::make_unique<SdlInputSource>(state_); }

bool SdlEvents::pump(World& world) {
  State& state = *state_;
  // Mouse coordinates are the window's, from its top; the game's are framebuffer pixels from the bottom.
  const float scaleX =
      static_cast<float>(window_.drawableWidth()) / static_cast<float>(std::max(window_.windowWidth(), 1));
  const float scaleY =
      static_cast<float>(window_.drawableHeight()) / static_cast<float>(std::max(window_.windowHeight(), 1));
  auto toPixels = [&](int x, int y) {
    return Vector2(static_cast<float>(x) * scaleX, static_cast<float>(window_.windowHeight() - y) * scaleY);
  };
  auto pause = [&](bool paused) {
    if (!focusPauses_ || paused == paused_) return;
    paused_ = paused;
    // A finger cannot stay down while the game is away.
    state.mouseHeld = false;
    state.tapLatched = false;
    state.fingers.clear();
    state.fingerOrder.clear();
    world.applicationPause(paused);
  };

  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          pause(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   event.window.event == SDL_WINDOWEVENT_RESTORED) {
          pause(false);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events too; their copies as mouse clicks would count twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        state.mouseHeld = event.type == SDL_MOUSEBUTTONDOWN;
        state.tapLatched = state.tapLatched || state.mouseHeld;
        state.mouse = toPixels(event.button.x, event.button.y);
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) state.mouse = toPixels(event.motion.x, event.motion.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION: {
        // Finger positions run 0 to 1 across the window, from its top left.
        const Vector2 at(event.tfinger.x * static_cast<float>(window_.drawableWidth()),
                         (1.0f - event.tfinger.y) * static_cast<float>(window_.drawableHeight()));
        const bool known = state.fingers.contains(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN && !known) {
          state.fingerOrder.push_back(event.tfinger.fingerId);
          state.tapLatched = true;
          state.mouse = at;
        }
        if (known || event.type == SDL_FINGERDOWN) state.fingers[event.tfinger.fingerId] = at;
        break;
      }
      case SDL_FINGERUP:
        if (state.fingerOrder.size() == 1 && state.fingerOrder.front() == event.tfinger.fingerId) {
          state.mouse = state.fingers[event.tfinger.fingerId];
        }
        state.fingers.erase(event.tfinger.fingerId);
        std::erase(state.fingerOrder, event.tfinger.fingerId);
        break;
      case SDL_KEYDOWN:
        if (event.key.repeat != 0) break;
        if (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0) {
          window_.toggleFullScreen();
        } else if (auto key = gameKey(event.key.keysym.sym)) {
          state.keysPressed.push_back(*key);
        }
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace engine::sdl
