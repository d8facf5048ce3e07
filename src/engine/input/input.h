// The player's finger and the keyboard, as the game reads them each frame. A held mouse button counts as
// one touch. Where input comes from (a window, a scripted timeline, an autoplayer) is an InputSource.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class World;

// The keys the game listens to: the developer aids' letters and the menu keys.
enum class Key { F, K, P, Q, J, Z, Escape, Space };

// Every key with the name replay files write it under.
struct KeyName {
  Key key;
  std::string_view name;
};
inline constexpr KeyName kKeyNames[] = {{Key::F, "F"}, {Key::K, "K"}, {Key::P, "P"},           {Key::Q, "Q"},
                                        {Key::J, "J"}, {Key::Z, "Z"}, {Key::Escape, "Escape"}, {Key::Space, "Space"}};

// What a source reports for one frame.
struct InputSample {
  bool pointerHeld = false;
  Vector2 pointerPosition{0.0f, 0.0f};  // screen pixels, origin at the bottom left
  int touchCount = 0;
  std::vector<Key> keysPressed;  // went down since the last sample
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
  // from the scene) belongs to it: from that press until the finger has lifted, the game sees no finger at
  // all. So a tap on Pause in mid-air starts no move (which its release would freeze, and the landing would
  // then break the see-saw), a tap on the pause menu's card plays nothing behind it, and a tap on a lesson's
  // marker is not also a reach. Called by the interface in the frame of the press, and by a lesson that
  // hands the game back while the finger that answered it is still down.
  static void claimPointer();
  // The finger as it is, for the interface and the replay recorder: every press and release, the ones the
  // interface claimed included.
  struct Pointer {
    bool held = false;
    bool pressed = false;
    bool released = false;
    Vector2 position{0.0f, 0.0f};
    int touches = 0;
  };
  static Pointer interfacePointer();

  // Makes `source` the world's input from the next frame on (nullptr: nobody touches the screen).
  static void install(World& world, std::unique_ptr<InputSource> source);
};

}  // namespace engine
