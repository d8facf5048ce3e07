// The player's finger and the keyboard, as the game reads them each frame. A held mouse button counts as
// one touch; a held Space or Enter key is a finger too, for the match (not for the buttons, which the
// pointer presses where it is). Typed text is part of the input, so a replay types it again. Where input
// comes from (a window, a scripted timeline, an autoplayer, a replay) is an InputSource.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class World;

// The keys the game listens to: the developer aids' letters and the menu keys.
enum class Key { F, K, P, Q, J, Z, Escape, Space, Enter };

// Every key with the name replay files write it under. A new key goes at the end: the order of the table
// is the order of a frame's keys in a replay file.
struct KeyName {
  Key key;
  std::string_view name;
};
inline constexpr KeyName kKeyNames[] = {{Key::F, "F"},           {Key::K, "K"},         {Key::P, "P"},
                                        {Key::Q, "Q"},           {Key::J, "J"},         {Key::Z, "Z"},
                                        {Key::Escape, "Escape"}, {Key::Space, "Space"}, {Key::Enter, "Enter"}};

// The keys that, held down, are a finger in the match.
constexpr bool isFingerKey(Key key) { return key == Key::Space || key == Key::Enter; }

// In typed text, the Backspace key where it was pressed among the characters (as terminals send it), so
// one string keeps a frame's typing in its order.
inline constexpr char kBackspace = '\b';

// What a source reports for one frame.
struct InputSample {
  bool pointerHeld = false;
  Vector2 pointerPosition{0.0f, 0.0f};  // screen pixels, origin at the bottom left
  int touchCount = 0;
  std::vector<Key> keysPressed;  // went down since the last sample
  // A finger key (Space or Enter) is down. Never while a name field takes the keys: there they type.
  bool keyHeld = false;
  // Typed since the last sample, UTF-8, with kBackspace for each Backspace in its place.
  std::string typed;
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Called once a frame, at the start of the frame, with the real seconds since the world started.
  virtual InputSample sample(double realTime) = 0;
};

class Input {
 public:
  // The primary pointer (finger or left mouse button) as the game sees it: held now, went down this frame,
  // came up this frame, and the touches on the screen. A press that the interface has claimed is not seen.
  static bool pointerHeld();
  static bool pointerPressed();
  static bool pointerReleased();
  static Vector2 pointerPosition();
  static int touchCount();
  static bool keyPressed(Key key);

  // A press that lands on the interface (a button, a field, an open list, a panel that keeps the finger
  // from the scene) belongs to it: from that press until the finger has lifted, the game sees no pointer at
  // all. So a tap on Pause in mid-air starts no move (which its release would freeze, and the landing would
  // then break the see-saw), a tap on the pause menu's card plays nothing behind it, and a tap on a lesson's
  // marker is not also a reach. Called by the interface in the frame of the press, and by a lesson that
  // hands the game back while the finger that answered it is still down (with liftKeyFinger for a key).
  static void claimPointer();
  // The pointer as it is, for the interface and the replay recorder: every press and release, the ones the
  // interface claimed included.
  struct Pointer {
    bool held = false;
    bool pressed = false;
    bool released = false;
    Vector2 position{0.0f, 0.0f};
    int touches = 0;
  };
  static Pointer interfacePointer();

  // The player's finger as the match reads it: the pointer as the game sees it, or a held finger key,
  // which is a finger anywhere on the screen. Held now, went down this frame, came up this frame.
  static bool fingerHeld();
  static bool fingerPressed();
  static bool fingerReleased();
  // Whether a finger key is down, as the source reported it (whatever liftKeyFinger said).
  static bool keyHeld();
  // The key that has just pressed a menu button is no finger from the next frame until it comes up: Enter
  // on Play does not also hold in the match it starts.
  static void liftKeyFinger();
  // What was typed this frame (see InputSample::typed).
  static const std::string& typed();

  // Makes `source` the world's input from the next frame on (nullptr: nobody touches the screen).
  static void install(World& world, std::unique_ptr<InputSource> source);
};

}  // namespace engine
