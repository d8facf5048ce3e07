// The monkey's hand: a finger that presses, holds and lets go anywhere on the screen at random moments, as
// people's fingers do: stretches of play, taps, quick double taps, long holds, presses on and just beside
// the buttons that are up, holds that begin on a button and go on into play, presses that slide off a
// button before they lift. It knows nothing of the game: what it sees is handed to it as a MonkeyView when
// a gesture begins. Seeded: the same seed, times and views give the same finger.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"

namespace autoplay {

// What the hand sees of the screen when a gesture begins.
struct MonkeyView {
  struct Control {
    std::string name;         // its object's name, such as "Retry Button"
    engine::ScreenRect rect;  // window pixels, origin at the bottom left
  };
  engine::Vector2 screen{540.0f, 960.0f};  // window pixels
  std::vector<Control> controls;           // every usable control up, wherever it is
  // A match runs with no menu over it: the hand mostly plays.
  bool inPlay = false;
};

class MonkeyHand {
 public:
  enum class Gesture { PlayAlong, Hold, LongHold, HoldOnControl, DoubleTap, TapControl, TapBeside, TapAnywhere, Rest };

  explicit MonkeyHand(std::uint32_t seed);

  // The finger at `realTime` (seconds, never falling). `look` is asked when a gesture begins; `carefulHolds`
  // on each frame of a PlayAlong gesture, which holds and lifts where a careful player would.
  engine::InputSample sample(double realTime, const std::function<MonkeyView()>& look,
                             const std::function<bool()>& carefulHolds);

  // The gesture under way, the control it aims at ("" for none), and whether it began at the last sample.
  Gesture gesture() const { return gesture_; }
  const std::string& target() const { return target_; }
  bool justBegan() const { return justBegan_; }
  // "taps \"Retry Button\"": the gesture in a few words, for the log.
  std::string describe() const;

 private:
  // A stretch of the gesture: the finger held or up at one place for a while (at least one frame).
  struct Stroke {
    double seconds = 0.0;
    bool held = false;
    engine::Vector2 at{0.0f, 0.0f};
    // Held as carefulHolds says, not as `held` says; it lasts on past `seconds` until that lifts the finger.
    bool playsAlong = false;
  };

  void plan(const MonkeyView& view);
  Gesture drawGesture(const MonkeyView& view);
  const MonkeyView::Control& drawControl(const MonkeyView& view);
  engine::Vector2 anywhere(const MonkeyView& view);
  engine::Vector2 inside(const engine::ScreenRect& rect, const MonkeyView& view);
  engine::Vector2 beside(const engine::ScreenRect& rect, const MonkeyView& view);
  double uniform(double low, double high);
  double exponential(double mean, double most);
  void press(engine::Vector2 at, double seconds);
  void lift(engine::Vector2 at, double seconds);

  std::mt19937 random_;
  std::deque<Stroke> strokes_;
  bool strokeStarted_ = false;
  bool carefulHeld_ = false;  // a stretch of play held the finger at the last sample
  double strokeEnds_ = 0.0;   // real seconds
  Gesture gesture_ = Gesture::Rest;
  std::string target_;
  bool slidesOff_ = false;
  bool justBegan_ = false;
};

}  // namespace autoplay
