// Turning SDL events into the game's input sample and its pause, resume and quit.
#include "engine/sdl/sdl_events.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/sdl/sdl_window.h"
#include "engine/ui/input_field.h"
#include "engine/world.h"

namespace engine::sdl {

struct SdlEvents::State {
  bool mouseHeld = false;
  Vector2 mouse{0.0f, 0.0f};
  // Fingers on a touch screen by id, in screen pixels; the first one down is the primary pointer.
  std::map<SDL_FingerID, Vector2> fingers;
  std::vector<SDL_FingerID> fingerOrder;
  std::vector<Key> keysPressed;  // since the last sample, each once, in the order of the key table
  // The finger keys down now (Space, Enter, the keypad's Enter), by SDL key code.
  std::set<SDL_Keycode> fingerKeysDown;
  // A finger key that went down and up between two samples still shows as one frame held.
  bool keyLatched = false;
  std::string typed;  // since the last sample
  // A tap that went down and up between two samples still shows as one frame held.
  bool tapLatched = false;

  void press(Key key) {
    if (std::find(keysPressed.begin(), keysPressed.end(), key) == keysPressed.end()) keysPressed.push_back(key);
  }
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
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    default:
      return std::nullopt;
  }
}

// Typed text without control characters: a pasted line break or tab is not part of a name.
std::string printable(const char* utf8) {
  std::string text;
  for (const char* at = utf8; *at != '\0'; ++at) {
    if (static_cast<unsigned char>(*at) >= 0x20 && *at != 0x7F) text += *at;
  }
  return text;
}

// Bytes of a paste that are kept: more than any name field holds, and a bound on what a replay records.
constexpr size_t kLongestPaste = 256;

// What the clipboard holds, as typed text (cut short, never inside a character); nothing when it holds
// no text.
std::string clipboardText() {
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return {};
  std::string pasted = printable(text);
  SDL_free(text);
  if (pasted.size() > kLongestPaste) {
    size_t cut = kLongestPaste;
    while (cut > 0 && (static_cast<unsigned char>(pasted[cut]) & 0xC0) == 0x80) --cut;
    pasted.resize(cut);
  }
  return pasted;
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
    sample.keyHeld = !state.fingerKeysDown.empty() || state.keyLatched;
    state.keyLatched = false;
    // The key table's order, as replays keep a frame's keys.
    for (const KeyName& named : kKeyNames) {
      if (std::find(state.keysPressed.begin(), state.keysPressed.end(), named.key) != state.keysPressed.end()) {
        sample.keysPressed.push_back(named.key);
      }
    }
    state.keysPressed.clear();
    sample.typed.swap(state.typed);
    return sample;
  }

 private:
  std::shared_ptr<SdlEvents::State> state_;
};

}  // namespace

SdlEvents::SdlEvents(SdlWindow& window) : window_(window), state_(std::make_shared<State>()) {
  // SDL starts with text input on; it is on only while a name field has the focus.
  SDL_StopTextInput();
}

SdlEvents::~SdlEvents() = default;

std::unique_ptr<InputSource> SdlEvents::makeInputSource() { return std::make_unique<SdlInputSource>(state_); }

bool SdlEvents::pump(World& world) {
  tell(world, away_.frameBegins());
  handleEvents(world);
  away_.frameEventsDone();
  return !closed_;
}

void SdlEvents::pumpBetweenFrames(World& world) { handleEvents(world); }

void SdlEvents::tell(World& world, std::optional<bool> paused) {
  if (!paused) return;
  State& state = *state_;
  // A finger cannot stay down while the game is away.
  state.mouseHeld = false;
  state.tapLatched = false;
  state.fingers.clear();
  state.fingerOrder.clear();
  state.fingerKeysDown.clear();
  state.keyLatched = false;
  Log::debug(*paused ? "The game went away (its window lost the focus or was hidden)" : "The game came back");
  world.applicationPause(*paused);
}

void SdlEvents::handleEvents(World& world) {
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
    if (focusPauses_) tell(world, paused ? away_.wentAway() : away_.cameBack());
  };

  // The keys type while a name field has the focus (as the last frame left it), and are the finger and
  // the menu keys otherwise.
  const bool typing = InputField::focused() != nullptr;
  if (typing != typing_) {
    typing_ = typing;
    state.fingerKeysDown.clear();
    if (typing) {
      SDL_StartTextInput();
      Log::debug("Typing goes to the name field");
    } else {
      SDL_StopTextInput();
      Log::debug("Typing ends");
    }
  }

  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
            event.window.event == SDL_WINDOWEVENT_HIDDEN) {
          pause(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) {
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
      case SDL_TEXTINPUT:
        if (typing_) state.typed += printable(event.text.text);
        break;
      case SDL_KEYDOWN: {
        const SDL_Keycode code = event.key.keysym.sym;
        const Uint16 mod = event.key.keysym.mod;
        // Backspace repeats while held, as in any text box; every other key acts once per press.
        if (typing_ && code == SDLK_BACKSPACE) {
          state.typed += kBackspace;
          break;
        }
        if (event.key.repeat != 0) break;
        if (code == SDLK_RETURN && (mod & KMOD_ALT) != 0) {
          window_.toggleFullScreen();
        } else if (typing_) {
          // The letters are text now, not the developer aids; Enter ends the edit and Escape stays a key.
          if (code == SDLK_v && (mod & KMOD_CTRL) != 0) state.typed += clipboardText();
          if (auto key = gameKey(code); key == Key::Enter || key == Key::Escape) state.press(*key);
        } else if (auto key = gameKey(code)) {
          state.press(*key);
          if (isFingerKey(*key)) {
            state.fingerKeysDown.insert(code);
            state.keyLatched = true;
          }
        }
        break;
      }
      case SDL_KEYUP:
        state.fingerKeysDown.erase(event.key.keysym.sym);
        break;
      default:
        break;
    }
  }
}

}  // namespace engine::sdl
