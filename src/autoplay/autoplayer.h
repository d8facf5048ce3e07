// The autoplayer: a finger for headless runs and tests. It reads the match each frame (the player's
// flight, its move and the clips' timings) and presses and lifts the screen as a player would, through the
// same input as a real finger; on the menus it taps the buttons that lead into a match.
//   careful  holds to finish moves and lets go so it never lands in the body of a move; it falls through
//            rings and lands on the fly saw out of any move;
//   greedy   chains moves as long as it dares and sometimes lands in one; it heeds no booster, so it
//            sometimes breaks a ring or the saw;
//            Both reach for the first funny object they can.
//   random   presses and lifts at random while the player is in play, for soak tests;
//   idle     never touches the screen in a match, lessons included: the player who only watches, whom the
//            game must not hand wins;
//   monkey   a person's careless hand (see MonkeyHand): presses anywhere at random moments, on every button
//            that is up, menus and lessons included, and in its stretches of play holds as careful does.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string_view>

#include "autoplay/monkey_hand.h"
#include "engine/input/input.h"

namespace autoplay {

class Autoplayer : public engine::InputSource {
 public:
  enum class Mode { Careful, Greedy, Random, Idle, Monkey };

  Autoplayer(Mode mode, std::uint32_t seed);

  engine::InputSample sample(double realTime) override;

  // Seconds kept between the end of a move's body and the touch-down, for the frame the landing is seen in
  // and the physics step that makes it.
  static constexpr float kCarefulMargin = 0.1f;
  // Where the finger holds: low in the middle of the screen, clear of the buttons (window pixels).
  static constexpr float kHoldX = 0.5f;
  static constexpr float kHoldY = 0.3f;

 private:
  bool wantsToHold();
  bool tapMenuButton(engine::InputSample& sample);
  // Careful's play, also the monkey's in its stretches of play.
  bool playsCarefully() const { return mode_ == Mode::Careful || mode_ == Mode::Monkey; }

  Mode mode_;
  std::mt19937 random_;
  // The height the player took off from, where it will land again (the plank's end stays as it was).
  float groundHeight_ = 0.0f;
  // Greedy's daring for the current flight: the share of the longest move body it counts on.
  float daring_ = 1.0f;
  bool wasGrounded_ = true;
  // A tap in progress: the frames left before the finger lifts again, and until the next tap may come.
  int tapFrames_ = 0;
  int tapCooldown_ = 0;
  engine::Vector2 tapAt_{0.0f, 0.0f};
  // Random mode: the finger's state and the real time it changes next.
  bool randomHeld_ = false;
  double nextToggle_ = 0.0;
  // Monkey mode: the hand that makes its gestures.
  MonkeyHand monkey_;
};

// "careful", "greedy", "random", "idle" or "monkey"; nullptr for any other mode.
std::unique_ptr<engine::InputSource> makeAutoplayer(std::string_view mode, std::uint32_t seed);

}  // namespace autoplay
