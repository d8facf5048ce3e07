// Buttons under the finger: the topmost control takes the click, a press dragged off is no click, panels
// and switched-off buttons keep clicks away, and press() does what a click does.
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Vector2;

// What lies over both buttons in a case. Catching and SeeThrough place the same full-size image
// and differ only in its raycastTarget.
enum class Panel { None, Catching, SeeThrough };

// One path of the finger, the state of "Over" and the panel, and the clicks each button must have
// counted by the end.
struct ClickCase {
  const char* name;
  std::vector<Vector2> finger;  // where it goes down, then where it moves while held; it lifts at the last
  bool overInteractable = true;
  bool overShown = true;
  Panel panel = Panel::None;
  int overClicks = 0;
  int underClicks = 0;
};
// gtest finds this overload by argument-dependent lookup and prints the case's name in a failure
// rather than the struct's raw bytes.
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

// At 540 × 960 "Under" covers window (170, 430) to (370, 530) and "Over" its right part, (270, 455) to
// (370, 505). The point (340, 480) is on both; (200, 480) on "Under" only.
constexpr Vector2 kOnBoth{340, 480};
constexpr Vector2 kOnUnderOnly{200, 480};
// Left of the edge of "Under" at 170 and outside its height of 430 to 530, so a finger lifted here
// is off both buttons.
constexpr Vector2 kOnNothing{50, 50};

class ClickTest : public ui_testing::UiTest, public testing::WithParamInterface<ClickCase> {
 protected:
  // Makes a button whose every click adds one to `clicks`. The handler keeps a reference, so the
  // counter must live as long as frames are run.
  Button& button(const std::string& name, Vector2 position, Vector2 size, int& clicks) {
    GameObject& object = centred(name, position, size);
    object.addComponent<engine::Image>();
    auto& added = object.addComponent<Button>();
    added.onClick.add([&clicks] { ++clicks; });
    return added;
  }
};

// The whole path is scripted first and the scene built after it. With three points the presses
// come at 0.1, 0.2 and 0.3, the release at 0.4, and the run goes on to 0.5, so the release is
// handled before the counts are read.
TEST_P(ClickTest, ThePressAndReleaseDecideWhichButtonIsClicked) {
  const ClickCase& c = GetParam();
  // A press while the finger is already down moves it.
  double time = 0.1;
  for (Vector2 point : c.finger) {
    script->press(time, point);
    time += 0.1;
  }
  script->release(time);
  install({540, 960}, false);
  int under = 0, over = 0;
  // Creation order is stacking order here: "Over" is made after "Under" and lies above it where
  // they overlap. Swapping the two would turn the expected counts round.
  button("Under", {0, 0}, {400, 200}, under);
  Button& top = button("Over", {100, 0}, {200, 100}, over);
  // The two switches differ in what they leave for "Under": a button that is not interactable
  // still takes the press and swallows it, while a hidden one lets it through to the button below.
  top.interactable = c.overInteractable;
  top.gameObject().setActive(c.overShown);
  if (c.panel != Panel::None) {
    // Made last, so it lies above both buttons. Moving the far anchor to the opposite corner
    // stretches it over the canvas, which puts it over the pressed point.
    auto& cover = piece("Panel", {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}).addComponent<engine::Image>();
    cover.gameObject().getComponent<engine::UiRect>()->anchorMax = {1, 1};
    cover.raycastTarget = c.panel == Panel::Catching;
  }
  runFor(time + 0.1);
  EXPECT_EQ(over, c.overClicks);
  EXPECT_EQ(under, c.underClicks);
}

// A click needs the press and the release on the same button. From kOnBoth to kOnUnderOnly the
// press belongs to "Over" and the release falls on "Under", so both counts stay 0; leaving "Over"
// and coming back before the release still gives 1.
INSTANTIATE_TEST_SUITE_P(
    Fingers, ClickTest,
    testing::Values(ClickCase{"topmost", {kOnBoth}, true, true, Panel::None, 1, 0},
                    ClickCase{"under only", {kOnUnderOnly}, true, true, Panel::None, 0, 1},
                    ClickCase{"nothing there", {kOnNothing}, true, true, Panel::None, 0, 0},
                    ClickCase{"dragged onto another button", {kOnBoth, kOnUnderOnly}, true, true, Panel::None, 0, 0},
                    ClickCase{"dragged off", {kOnBoth, kOnNothing}, true, true, Panel::None, 0, 0},
                    ClickCase{"dragged off and back", {kOnBoth, kOnNothing, kOnBoth}, true, true, Panel::None, 1, 0},
                    ClickCase{"top not interactable", {kOnBoth}, false, true, Panel::None, 0, 0},
                    ClickCase{"top hidden", {kOnBoth}, true, false, Panel::None, 0, 1},
                    ClickCase{"under a panel", {kOnBoth}, true, true, Panel::Catching, 0, 0},
                    ClickCase{"under a see-through panel", {kOnBoth}, true, true, Panel::SeeThrough, 1, 0}),
    ui_testing::CaseName());

class ButtonTest : public ui_testing::UiTest {};

// The icon is a child with an Image of its own, lying over the middle of the button where the
// finger lands. The click has to reach the Button on the parent.
TEST_F(ButtonTest, ATouchOnAButtonsIconClicksTheButton) {
  script->press(0.1, {270, 480}).release(0.2);
  install({540, 960}, false);
  GameObject& object = centred("Fun Button 0", {0, 0}, {200, 200});
  int clicks = 0;
  object.addComponent<Button>().onClick.add([&] { ++clicks; });
  centred("Icon", {0, 0}, {100, 100}, &object).addComponent<engine::Image>();
  runFor(0.3);
  EXPECT_EQ(clicks, 1);
}

// Calls press() directly, without finger or frames, so the order of the handlers is all that is
// measured.
TEST_F(ButtonTest, PressRunsTheHandlersInOrderAsAClickWould) {
  install();
  Button& button = centred("Play", {0, 0}, {200, 100}).addComponent<Button>();
  std::vector<std::string> calls;
  button.onClick.add([&] { calls.push_back("first"); });
  button.onClick.add([&] {
    calls.push_back("second");
    // A handler added during a click waits for the next one.
    button.onClick.add([&] { calls.push_back("late"); });
  });
  EXPECT_TRUE(button.press());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(button.press());
  // The first press added one "late", which runs now. This press adds another, which waits for a
  // third press, so the list has five entries and not six.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first", "second", "late"}));
}

TEST_F(ButtonTest, PressDoesNothingOnAButtonThatCannotBeClicked) {
  install();
  Button& button = centred("Resume", {0, 0}, {200, 100}).addComponent<Button>();
  int clicks = 0;
  button.onClick.add([&] { ++clicks; });
  // Each blocker is a switch: true puts the obstacle in place, false takes it away. The last one
  // hides the canvas and leaves the button's own object active, so press() must heed the parents
  // too.
  const std::vector<std::pair<const char*, std::function<void(bool)>>> blockers{
      {"not interactable", [&](bool on) { button.interactable = !on; }},
      {"disabled", [&](bool on) { button.setEnabled(!on); }},
      {"hidden", [&](bool on) { button.gameObject().setActive(!on); }},
      {"parent hidden", [&](bool on) { canvas.setActive(!on); }},
  };
  for (const auto& [why, block] : blockers) {
    block(true);
    EXPECT_FALSE(button.press()) << why;
    // Undone before the next one is tried, or an earlier blocker could be the real reason for a
    // later refusal.
    block(false);
  }
  // Read before the last press, which does run the handler. That press succeeds only if every
  // blocker was fully taken back.
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button.press());
}

TEST_F(ButtonTest, AClickIsDeliveredBeforeTheFramesUpdates) {
  // Notes the first frame whose Update sees the click; 0 stands for not seen yet. Were clicks
  // delivered after the updates, it would note frame 13.
  struct Watcher : engine::Behaviour {
    using Behaviour::Behaviour;
    void Update() override {
      if (clicked && clickedFrame == 0) clickedFrame = engine::World::current().time.frameCount;
    }
    bool clicked = false;
    int clickedFrame = 0;
  };
  script->press(0.1, {270, 480}).release(0.2);  // the release is seen in frame 12
  install({540, 960}, false);
  Watcher& watcher = world.createObject("Watcher").addComponent<Watcher>();
  centred("OK", {0, 0}, {200, 100}).addComponent<Button>().onClick.add([&] { watcher.clicked = true; });
  runFor(0.3);
  EXPECT_EQ(watcher.clickedFrame, 12);
}

// Input that a button takes must not show up in what behaviours read from Input, while a press on
// bare screen must show up in full.
TEST_F(ButtonTest, APressOnAButtonIsTheButtonsAndNotTheGamesFinger) {
  // What the game's behaviours read of the finger each frame: held, went down, came up, touches.
  struct Finger : engine::Behaviour {
    using Behaviour::Behaviour;
    void Update() override {
      heldFrames += engine::Input::pointerHeld() ? 1 : 0;
      presses += engine::Input::pointerPressed() ? 1 : 0;
      releases += engine::Input::pointerReleased() ? 1 : 0;
      touchedFrames += engine::Input::touchCount() > 0 ? 1 : 0;
    }
    int heldFrames = 0, presses = 0, releases = 0, touchedFrames = 0;
  };
  // On the button for six frames, then on the bare screen for six: only the second press is the game's.
  script->press(0.1, {270, 480}).release(0.2).press(0.3, {50, 50}).release(0.4);
  install({540, 960}, false);
  Finger& finger = world.createObject("Finger").addComponent<Finger>();
  int clicks = 0;
  centred("Pause", {0, 0}, {200, 100}).addComponent<Button>().onClick.add([&] { ++clicks; });
  // Stops between the release at 0.2 and the second press at 0.3, so the counters cover the
  // button's whole press, its release frame included.
  runFor(0.25);
  EXPECT_EQ(clicks, 1);
  // None of the counters can go below zero, so a sum of 0 means that each of them is 0.
  EXPECT_EQ(finger.heldFrames + finger.presses + finger.releases + finger.touchedFrames, 0);
  runFor(0.5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(finger.presses, 1);
  EXPECT_EQ(finger.releases, 1);
  // Held from 0.3 to 0.4, which is six frames. The frame of the release counts as a release and no
  // longer as held or touched.
  EXPECT_EQ(finger.heldFrames, 6);
  EXPECT_EQ(finger.touchedFrames, 6);
}

}  // namespace
