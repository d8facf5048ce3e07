// The monkey's gestures: which comes next, where it lands, how long it lasts.
#include "autoplay/monkey_hand.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace autoplay {
namespace {

using Gesture = MonkeyHand::Gesture;

// A frame of a 60 Hz screen. A stroke of n frames lasts half a frame less than n, so that sampled on a
// steady 60 Hz it covers n samples whatever the rounding of the clock.
constexpr double kFrame = 1.0 / 60.0;
double frames(int count) { return count * kFrame - kFrame / 2.0; }

struct Weighted {
  Gesture gesture;
  int weight;
};

// In play the hand mostly plays: stretches as a careful player holds, holds of its own, pauses between.
// A gesture lasts about two and a half seconds on the average, so the gestures aimed at a control come
// about once a minute of play; the presses of play that happen to land on the Pause button add about as
// many, so a 75 s match is paused about twice and most matches still come to their result.
constexpr std::array<Weighted, 9> kInPlay = {{{Gesture::PlayAlong, 64},
                                              {Gesture::Hold, 6},
                                              {Gesture::LongHold, 2},
                                              {Gesture::HoldOnControl, 1},
                                              {Gesture::DoubleTap, 2},
                                              {Gesture::TapControl, 2},
                                              {Gesture::TapBeside, 3},
                                              {Gesture::TapAnywhere, 3},
                                              {Gesture::Rest, 17}}};
// On a menu it mostly goes for the buttons, not always squarely.
constexpr std::array<Weighted, 9> kOnMenus = {{{Gesture::PlayAlong, 0},
                                               {Gesture::Hold, 5},
                                               {Gesture::LongHold, 3},
                                               {Gesture::HoldOnControl, 8},
                                               {Gesture::DoubleTap, 8},
                                               {Gesture::TapControl, 42},
                                               {Gesture::TapBeside, 12},
                                               {Gesture::TapAnywhere, 7},
                                               {Gesture::Rest, 15}}};

// The buttons that stop or leave the match under way are pressed a third as often as the others, so that
// most matches still come to a result; every control keeps its chance.
constexpr int kControlWeight = 3;
constexpr std::array<std::pair<std::string_view, int>, 3> kRareControls = {
    {{"Pause Button", 1}, {"Retry Button", 1}, {"Main Menu Button", 1}}};

int weightOf(std::string_view control) {
  for (const auto& [name, weight] : kRareControls) {
    if (name == control) return weight;
  }
  return kControlWeight;
}

// Seconds: a PlayAlong stretch, a hold and a long hold of its own, a rest, a hold on a control.
constexpr double kPlayAlongShortest = 1.0;
constexpr double kPlayAlongLongest = 6.0;
// A stretch of play that still holds this long after its time lifts all the same.
constexpr double kPlayAlongOvertime = 4.0;
constexpr double kHoldMean = 0.5;
constexpr double kHoldLongest = 3.0;
constexpr double kLongHoldShortest = 1.5;
constexpr double kLongHoldLongest = 5.0;
constexpr double kRestMean = 0.4;
constexpr double kRestLongest = 2.5;
constexpr double kControlHoldShortest = 0.3;
constexpr double kControlHoldLongest = 3.0;
// A tap is down one to four frames; the two taps of a double tap are three to eight frames apart.
constexpr int kTapShortest = 1;
constexpr int kTapLongest = 4;
constexpr int kDoubleTapGapShortest = 3;
constexpr int kDoubleTapGapLongest = 8;
// A press beside a control misses its edge by this many window pixels.
constexpr float kBesideNearest = 4.0f;
constexpr float kBesideFarthest = 60.0f;
// One hold on a control in three slides off it before it lifts, which takes the click back.
constexpr double kSlideOffChance = 1.0 / 3.0;
// Half of the double taps go to a control, the others anywhere.
constexpr double kDoubleTapOnControlChance = 0.5;

bool aimsAtControl(Gesture gesture) {
  return gesture == Gesture::HoldOnControl || gesture == Gesture::TapControl || gesture == Gesture::TapBeside;
}

}  // namespace

MonkeyHand::MonkeyHand(std::uint32_t seed) : random_(seed) {}

engine::InputSample MonkeyHand::sample(double realTime, const std::function<MonkeyView()>& look,
                                       const std::function<bool()>& carefulHolds) {
  justBegan_ = false;
  // A stretch of play ends with the finger up, as a player finishes the move under way, unless the hold
  // goes on past all reason.
  const bool finishesMove =
      strokes_.empty() || !strokes_.front().playsAlong || !carefulHeld_ || realTime >= strokeEnds_ + kPlayAlongOvertime;
  if (strokeStarted_ && realTime >= strokeEnds_ && finishesMove) {
    strokes_.pop_front();
    strokeStarted_ = false;
  }
  if (strokes_.empty()) {
    plan(look());
    justBegan_ = true;
  }
  if (!strokeStarted_) {
    strokeStarted_ = true;
    strokeEnds_ = realTime + strokes_.front().seconds;
  }
  const Stroke& stroke = strokes_.front();
  engine::InputSample sample;
  sample.pointerPosition = stroke.at;
  sample.pointerHeld = stroke.playsAlong ? carefulHolds() : stroke.held;
  carefulHeld_ = stroke.playsAlong && sample.pointerHeld;
  sample.touchCount = sample.pointerHeld ? 1 : 0;
  return sample;
}

std::string MonkeyHand::describe() const {
  const std::string on = target_.empty() ? std::string() : " \"" + target_ + "\"";
  switch (gesture_) {
    case Gesture::PlayAlong:
      return "plays along";
    case Gesture::Hold:
      return "holds";
    case Gesture::LongHold:
      return "holds long";
    case Gesture::HoldOnControl:
      return "holds" + on + (slidesOff_ ? " and slides off" : "");
    case Gesture::DoubleTap:
      return "double-taps" + (on.empty() ? std::string(" anywhere") : on);
    case Gesture::TapControl:
      return "taps" + on;
    case Gesture::TapBeside:
      return "presses beside" + on;
    case Gesture::TapAnywhere:
      return "taps anywhere";
    case Gesture::Rest:
      return "rests";
  }
  return {};
}

void MonkeyHand::plan(const MonkeyView& view) {
  gesture_ = drawGesture(view);
  target_.clear();
  slidesOff_ = false;
  const engine::ScreenRect* rect = nullptr;
  if (aimsAtControl(gesture_) ||
      (gesture_ == Gesture::DoubleTap && !view.controls.empty() && uniform(0.0, 1.0) < kDoubleTapOnControlChance)) {
    const MonkeyView::Control& control = drawControl(view);
    target_ = control.name;
    rect = &control.rect;
  }
  std::uniform_int_distribution<int> tap(kTapShortest, kTapLongest);
  switch (gesture_) {
    case Gesture::PlayAlong: {
      const engine::Vector2 at = anywhere(view);
      strokes_.push_back({uniform(kPlayAlongShortest, kPlayAlongLongest), false, at, true});
      lift(at, kFrame / 2.0);
      break;
    }
    case Gesture::Hold:
    case Gesture::LongHold: {
      const engine::Vector2 at = anywhere(view);
      press(at, gesture_ == Gesture::Hold ? exponential(kHoldMean, kHoldLongest)
                                          : uniform(kLongHoldShortest, kLongHoldLongest));
      lift(at, kFrame / 2.0);
      break;
    }
    case Gesture::HoldOnControl: {
      const engine::Vector2 at = inside(*rect, view);
      press(at, uniform(kControlHoldShortest, kControlHoldLongest));
      slidesOff_ = uniform(0.0, 1.0) < kSlideOffChance;
      const engine::Vector2 off = slidesOff_ ? beside(*rect, view) : at;
      if (slidesOff_) press(off, frames(1));
      lift(off, kFrame / 2.0);
      break;
    }
    case Gesture::DoubleTap: {
      const engine::Vector2 at = rect != nullptr ? inside(*rect, view) : anywhere(view);
      std::uniform_int_distribution<int> gap(kDoubleTapGapShortest, kDoubleTapGapLongest);
      press(at, frames(tap(random_)));
      lift(at, frames(gap(random_)));
      press(at, frames(tap(random_)));
      lift(at, kFrame / 2.0);
      break;
    }
    case Gesture::TapControl:
    case Gesture::TapBeside:
    case Gesture::TapAnywhere: {
      const engine::Vector2 at = gesture_ == Gesture::TapControl  ? inside(*rect, view)
                                 : gesture_ == Gesture::TapBeside ? beside(*rect, view)
                                                                  : anywhere(view);
      press(at, frames(tap(random_)));
      lift(at, kFrame / 2.0);
      break;
    }
    case Gesture::Rest:
      lift(anywhere(view), exponential(kRestMean, kRestLongest));
      break;
  }
}

MonkeyHand::Gesture MonkeyHand::drawGesture(const MonkeyView& view) {
  const auto& table = view.inPlay ? kInPlay : kOnMenus;
  std::array<int, kInPlay.size()> weights{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const bool needsControl = aimsAtControl(table[i].gesture);
    weights[i] = needsControl && view.controls.empty() ? 0 : table[i].weight;
  }
  std::discrete_distribution<std::size_t> draw(weights.begin(), weights.end());
  return table[draw(random_)].gesture;
}

const MonkeyView::Control& MonkeyHand::drawControl(const MonkeyView& view) {
  std::vector<int> weights;
  for (const MonkeyView::Control& control : view.controls) weights.push_back(weightOf(control.name));
  std::discrete_distribution<std::size_t> draw(weights.begin(), weights.end());
  return view.controls[draw(random_)];
}

engine::Vector2 MonkeyHand::anywhere(const MonkeyView& view) {
  return {static_cast<float>(uniform(0.0, view.screen.x)), static_cast<float>(uniform(0.0, view.screen.y))};
}

engine::Vector2 MonkeyHand::inside(const engine::ScreenRect& rect, const MonkeyView& view) {
  // A control partly off the screen is pressed on its part that shows.
  const float left = std::clamp(rect.min.x, 0.0f, view.screen.x);
  const float right = std::clamp(rect.max.x, left, view.screen.x);
  const float bottom = std::clamp(rect.min.y, 0.0f, view.screen.y);
  const float top = std::clamp(rect.max.y, bottom, view.screen.y);
  return {static_cast<float>(uniform(left, right)), static_cast<float>(uniform(bottom, top))};
}

engine::Vector2 MonkeyHand::beside(const engine::ScreenRect& rect, const MonkeyView& view) {
  const float miss = static_cast<float>(uniform(kBesideNearest, kBesideFarthest));
  const engine::Vector2 along = inside(rect, view);
  // Left, right, below, above; only the sides with screen left beyond them. A control that fills the
  // screen has none, and is pressed on.
  std::vector<engine::Vector2> sides;
  if (rect.min.x - miss >= 0.0f) sides.push_back({rect.min.x - miss, along.y});
  if (rect.max.x + miss <= view.screen.x) sides.push_back({rect.max.x + miss, along.y});
  if (rect.min.y - miss >= 0.0f) sides.push_back({along.x, rect.min.y - miss});
  if (rect.max.y + miss <= view.screen.y) sides.push_back({along.x, rect.max.y + miss});
  if (sides.empty()) return along;
  return sides[std::uniform_int_distribution<std::size_t>(0, sides.size() - 1)(random_)];
}

double MonkeyHand::uniform(double low, double high) {
  return high > low ? std::uniform_real_distribution<double>(low, high)(random_) : low;
}

double MonkeyHand::exponential(double mean, double most) {
  return std::min(most, std::exponential_distribution<double>(1.0 / mean)(random_) + kFrame / 2.0);
}

void MonkeyHand::press(engine::Vector2 at, double seconds) { strokes_.push_back({seconds, true, at, false}); }

void MonkeyHand::lift(engine::Vector2 at, double seconds) { strokes_.push_back({seconds, false, at, false}); }

}  // namespace autoplay
