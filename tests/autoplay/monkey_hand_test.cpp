// The monkey's hand: seeded, it clicks every button a menu shows, mostly plays in a match and pauses it
// now and then, never lifts in the middle of the careful player's hold, lets go of a hold without end,
// lands its presses on, beside or anywhere as each gesture says, and lifts between gestures.
#include "autoplay/monkey_hand.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using autoplay::MonkeyHand;
using autoplay::MonkeyView;
using Gesture = MonkeyHand::Gesture;

constexpr int kSecond = 60;  // frames

struct Frame {
  engine::InputSample sample;
  Gesture gesture;
  std::string target;
  bool began;
  bool careful;  // what the careful player wanted at this frame
};

// The hand's finger over `frames` frames of 1/60 s on one unchanging view; the careful player holds at the
// frames `careful` says.
std::vector<Frame> play(
    std::uint32_t seed, const MonkeyView& view, int frames,
    const std::function<bool(int)>& careful = [](int) { return false; }) {
  MonkeyHand hand(seed);
  std::vector<Frame> seen;
  for (int frame = 0; frame < frames; ++frame) {
    bool wished = false;
    const engine::InputSample sample = hand.sample(
        frame / 60.0, [&] { return view; }, [&] { return wished = careful(frame); });
    seen.push_back({sample, hand.gesture(), hand.target(), hand.justBegan(), careful(frame)});
  }
  return seen;
}

MonkeyView::Control control(const std::string& name, engine::Vector2 min, engine::Vector2 max) {
  return {name, engine::ScreenRect{min, max}};
}

// A finger's clicks, as the interface counts them: down and up again inside the same control.
std::map<std::string, int> clicks(const std::vector<Frame>& frames, const MonkeyView& view) {
  std::map<std::string, int> count;
  const MonkeyView::Control* pressed = nullptr;
  bool held = false;
  for (const Frame& frame : frames) {
    const engine::InputSample& now = frame.sample;
    const auto under = [&]() -> const MonkeyView::Control* {
      for (const auto& c : view.controls) {
        if (c.rect.contains(now.pointerPosition)) return &c;
      }
      return nullptr;
    };
    if (now.pointerHeld && !held) pressed = under();
    if (!now.pointerHeld && held && pressed != nullptr && under() == pressed) ++count[pressed->name];
    held = now.pointerHeld;
  }
  return count;
}

MonkeyView resultPanel() {
  MonkeyView view;
  view.controls = {control("Next Game Button", {90, 300}, {450, 400}), control("Retry Button", {90, 180}, {450, 260}),
                   control("Main Menu Button", {90, 60}, {450, 140})};
  return view;
}

MonkeyView matchInPlay() {
  MonkeyView view;
  view.inPlay = true;
  view.controls = {control("Pause Button", {10, 840}, {80, 910})};
  return view;
}

TEST(MonkeyHand, TheSameSeedMovesTheSameFingerAndAnotherSeedAnother) {
  const auto samples = [](std::uint32_t seed) {
    std::vector<std::tuple<bool, float, float>> finger;
    for (const Frame& f : play(seed, resultPanel(), 60 * kSecond)) {
      finger.emplace_back(f.sample.pointerHeld, f.sample.pointerPosition.x, f.sample.pointerPosition.y);
    }
    return finger;
  };
  EXPECT_EQ(samples(5), samples(5));
  EXPECT_NE(samples(5), samples(6));
}

TEST(MonkeyHand, OnAMenuEveryButtonUpIsClickedAndTheMenuIsNotKeptWaiting) {
  const MonkeyView view = resultPanel();
  const auto count = clicks(play(11, view, 120 * kSecond), view);
  int total = 0;
  for (const auto& c : view.controls) {
    EXPECT_GE(count.count(c.name) ? count.at(c.name) : 0, 1) << c.name << " was never clicked in two minutes";
    total += count.count(c.name) ? count.at(c.name) : 0;
  }
  // A person on a menu presses something every few seconds.
  EXPECT_GE(total, 30);
}

TEST(MonkeyHand, InAMatchItMostlyPlaysAndPausesNowAndThen) {
  const MonkeyView view = matchInPlay();
  // The careful player holds half a second of every two.
  const auto frames = play(12, view, 10 * 60 * kSecond, [](int frame) { return frame % (2 * kSecond) < 30; });
  int playing = 0;
  for (const Frame& f : frames) playing += f.gesture == Gesture::PlayAlong ? 1 : 0;
  EXPECT_GT(playing, static_cast<int>(frames.size()) / 2) << "the hand is to play most of a match";
  // Often enough to reach the pause menu in most matches, rarely enough to let most matches end.
  const auto count = clicks(frames, view);
  const int pauses = count.count("Pause Button") ? count.at("Pause Button") : 0;
  EXPECT_GE(pauses, 3) << "in ten minutes of play";
  EXPECT_LE(pauses, 30) << "in ten minutes of play";
}

TEST(MonkeyHand, AStretchOfPlayNeverLiftsWhileTheCarefulPlayerHolds) {
  // Holds of 0.8 s every 1.3 s: each stretch of play ends in the middle of one unless it waits for the lift.
  const auto careful = [](int frame) { return frame % 78 < 48; };
  const auto frames = play(13, matchInPlay(), 5 * 60 * kSecond, careful);
  int lifts = 0;
  for (size_t i = 1; i < frames.size(); ++i) {
    const bool lifted = frames[i - 1].sample.pointerHeld && !frames[i].sample.pointerHeld;
    if (!lifted || frames[i - 1].gesture != Gesture::PlayAlong) continue;
    ++lifts;
    EXPECT_FALSE(frames[i].careful && frames[i - 1].careful) << "a lift in the middle of a move at frame " << i;
  }
  EXPECT_GT(lifts, 50);
}

TEST(MonkeyHand, AHoldWithoutEndIsLetGoAllTheSame) {
  // A careful player who would hold for ever (the reach for a funny object that never comes).
  const auto frames = play(14, matchInPlay(), 3 * 60 * kSecond, [](int) { return true; });
  int heldSince = 0;
  int longest = 0;
  for (const Frame& f : frames) {
    heldSince = f.sample.pointerHeld ? heldSince + 1 : 0;
    longest = std::max(longest, heldSince);
  }
  // A stretch of play lasts at most 6 s and then 4 s more for the move to end.
  EXPECT_LE(longest, 11 * kSecond);
}

TEST(MonkeyHand, EveryGestureBeginsWithTheFingerUp) {
  // Two gestures that ran into each other would be one press, and the second tap would click nothing.
  const MonkeyView view = resultPanel();
  const auto frames = play(15, view, 120 * kSecond);
  int gestures = 0;
  for (size_t i = 1; i < frames.size(); ++i) {
    if (!frames[i].began) continue;
    ++gestures;
    EXPECT_FALSE(frames[i - 1].sample.pointerHeld) << "gesture at frame " << i << " began on a held finger";
  }
  EXPECT_GT(gestures, 50);
}

TEST(MonkeyHand, PressesLandOnBesideOrAnywhereAsTheGestureSays) {
  MonkeyView view;
  // The second control reaches off the bottom of the screen: it is pressed on the part that shows.
  view.controls = {control("OK Button", {200, 400}, {340, 480}), control("Name Field", {100, -50}, {440, 40})};
  const auto frames = play(16, view, 10 * 60 * kSecond);
  std::map<Gesture, int> checked;
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    if (!f.began || f.target.empty()) continue;
    const engine::ScreenRect& rect = f.target == "OK Button" ? view.controls[0].rect : view.controls[1].rect;
    const engine::Vector2 at = f.sample.pointerPosition;
    // The press lands in the gesture's first frame; a slide off is seen where the finger comes up.
    if (f.gesture == Gesture::TapBeside) {
      EXPECT_FALSE(rect.contains(at)) << "a press beside " << f.target << " landed on it";
      const float outX = std::max({rect.min.x - at.x, at.x - rect.max.x, 0.0f});
      const float outY = std::max({rect.min.y - at.y, at.y - rect.max.y, 0.0f});
      EXPECT_LE(std::max(outX, outY), 60.0f) << "a press beside " << f.target << " landed far from it";
    } else {
      EXPECT_TRUE(rect.contains(at)) << "a press aimed at " << f.target << " missed it";
    }
    EXPECT_TRUE(at.x >= 0.0f && at.y >= 0.0f && at.x <= view.screen.x && at.y <= view.screen.y);
    ++checked[f.gesture];
  }
  for (Gesture g : {Gesture::TapControl, Gesture::TapBeside, Gesture::HoldOnControl, Gesture::DoubleTap}) {
    EXPECT_GT(checked[g], 0) << "gesture " << static_cast<int>(g) << " never came in ten minutes of menus";
  }
}

}  // namespace
