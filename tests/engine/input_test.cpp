// The finger and the keys as the game reads them: held, pressed and released edges, touches, keys.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/scripted_input.h"
#include "support/test_world.h"

namespace {

// Samples the input every frame, from Update, as game code does.
class Finger : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;
  // Each query is read once a frame and noted with the frame's number, so the tests can compare
  // whole lists: a doubled or late edge shows as a wrong list and not just a wrong count.
  void Update() override {
    if (engine::Input::pointerPressed()) presses.push_back(engine::World::current().time.frameCount);
    if (engine::Input::pointerReleased()) releases.push_back(engine::World::current().time.frameCount);
    if (engine::Input::pointerHeld()) ++heldFrames;
    if (engine::Input::keyPressed(engine::Key::F)) keyFrames.push_back(engine::World::current().time.frameCount);
    maxTouches = std::max(maxTouches, engine::Input::touchCount());
    const int frame = engine::World::current().time.frameCount;
    // The finger's press is worked out here from this frame's and the last frame's fingerHeld(),
    // whereas its release is asked of Input directly. The comparison must come before
    // fingerWasHeld is overwritten.
    if (engine::Input::fingerHeld() && !fingerWasHeld) fingerPresses.push_back(frame);
    fingerWasHeld = engine::Input::fingerHeld();
    if (engine::Input::fingerReleased()) fingerReleases.push_back(frame);
    if (engine::Input::fingerHeld()) ++fingerFrames;
    if (!engine::Input::typed().empty()) typed.push_back(std::to_string(frame) + " " + engine::Input::typed());
    // A menu that Enter answers, as the match director's does.
    if (liftsOnEnter && engine::Input::keyPressed(engine::Key::Enter)) engine::Input::liftKeyFinger();
  }
  std::vector<int> presses, releases, keyFrames;
  int heldFrames = 0;
  int maxTouches = 0;
  std::vector<int> fingerPresses, fingerReleases;
  int fingerFrames = 0;
  bool fingerWasHeld = false;
  std::vector<std::string> typed;
  bool liftsOnEnter = false;
};

class InputTest : public testing_support::WorldTest {
 protected:
  Finger& finger = world.createObject("Finger").addComponent<Finger>();
};

TEST_F(InputTest, AScriptedHoldIsPressedOnceHeldThroughAndReleasedOnce) {
  auto script = std::make_unique<engine::ScriptedInput>();
  // Frame n runs at real time n/60; the press at 0.1 s is seen in frame 6, the release at 0.5 s in frame 30.
  script->press(0.1).release(0.5);
  engine::Input::install(world, std::move(script));
  runFrames(60);
  EXPECT_EQ(finger.presses, (std::vector<int>{6}));
  EXPECT_EQ(finger.releases, (std::vector<int>{30}));
  // Held in frames 6 to 29: the release frame itself no longer counts, so 30 - 6 = 24.
  EXPECT_EQ(finger.heldFrames, 24);
  EXPECT_EQ(finger.maxTouches, 1) << "a held button counts as one touch";
}

TEST_F(InputTest, ATapShorterThanAFrameStillShowsForOneFrame) {
  auto script = std::make_unique<engine::ScriptedInput>();
  // Both moments fall between frame 6 (0.1 s) and frame 7 (about 0.117 s), so no frame's own time
  // lies inside the hold. The tap has to be kept for one frame all the same, or a quick tap would
  // be lost.
  script->press(0.101).release(0.102);
  engine::Input::install(world, std::move(script));
  runFrames(20);
  EXPECT_EQ(finger.presses.size(), 1u);
  EXPECT_EQ(finger.releases.size(), 1u);
  EXPECT_EQ(finger.heldFrames, 1);
}

TEST_F(InputTest, AKeyPressLastsOneFrame) {
  auto script = std::make_unique<engine::ScriptedInput>();
  script->key(0.25, engine::Key::F);
  engine::Input::install(world, std::move(script));
  runFrames(30);
  // 0.25 s x 60 = frame 15, and no other frame, although the script never says when the key comes
  // up.
  EXPECT_EQ(finger.keyFrames, (std::vector<int>{15}));
}

TEST_F(InputTest, AHeldSpaceIsTheMatchsFingerButPressesNothingOnTheScreen) {
  auto script = std::make_unique<engine::ScriptedInput>();
  script->keyDown(0.1, engine::Key::Space).keyUp(0.5, engine::Key::Space);
  engine::Input::install(world, std::move(script));
  runFrames(60);
  EXPECT_EQ(finger.fingerPresses, (std::vector<int>{6}));
  EXPECT_EQ(finger.fingerReleases, (std::vector<int>{30}));
  // The same 24 frames as for a pointer held from 0.1 s to 0.5 s.
  EXPECT_EQ(finger.fingerFrames, 24);
  EXPECT_TRUE(finger.presses.empty()) << "a key has no place on the screen to press";
  EXPECT_EQ(finger.heldFrames, 0);
}

TEST_F(InputTest, TheFingerIsHeldWhileEitherThePointerOrAFingerKeyIs) {
  auto script = std::make_unique<engine::ScriptedInput>();
  // The pointer is down in frames 6 to 17 and Enter in frames 12 to 23. The overlap leaves no
  // frame without either, so the change from one to the other must give neither a release nor a
  // second press.
  script->press(0.1).keyDown(0.2, engine::Key::Enter).release(0.3).keyUp(0.4, engine::Key::Enter);
  engine::Input::install(world, std::move(script));
  runFrames(30);
  EXPECT_EQ(finger.fingerPresses, (std::vector<int>{6}));
  EXPECT_EQ(finger.fingerReleases, (std::vector<int>{24})) << "one finger from the press to the key's release";
}

TEST_F(InputTest, AKeyThatAnsweredAMenuIsNoFingerUntilItComesUpAgain) {
  // Only Enter triggers the lift in Finger, so the later Space is left to act as an ordinary
  // finger key.
  finger.liftsOnEnter = true;
  auto script = std::make_unique<engine::ScriptedInput>();
  script->keyDown(0.1, engine::Key::Enter).keyUp(0.5, engine::Key::Enter);
  script->keyDown(0.6, engine::Key::Space).keyUp(0.7, engine::Key::Space);
  engine::Input::install(world, std::move(script));
  runFrames(60);
  // Down in frame 6, when the menu takes it: from then on it is no finger, and being taken it is not let
  // go either; Space is a finger again at frame 36, and let go at 42.
  EXPECT_EQ(finger.fingerPresses, (std::vector<int>{6, 36}));
  EXPECT_EQ(finger.fingerReleases, (std::vector<int>{42}));
}

TEST_F(InputTest, TypedTextLastsTheFrameItCameIn) {
  auto script = std::make_unique<engine::ScriptedInput>();
  // Two texts at the same moment arrive joined, in script order, as one frame's text. The
  // backspace comes through as a character of its own: it does not delete the "o" before it.
  script->type(0.25, "Zo").type(0.25, "\bë").type(0.5, "李");
  engine::Input::install(world, std::move(script));
  runFrames(40);
  EXPECT_EQ(finger.typed, (std::vector<std::string>{"15 Zo\bë", "30 李"}));
}

TEST_F(InputTest, APluggedInSourceIsAskedEveryFrame) {
  struct Alternating : engine::InputSource {
    engine::InputSample sample(double) override {
      engine::InputSample s;
      // Calls 2, 4 and 6 answer held, the odd ones not. Six frames thus give three presses but
      // only two releases, in the third and fifth calls; the last hold is still on when the run
      // ends. Asking more or less than once a frame would change these counts.
      s.pointerHeld = (++calls % 2) == 0;
      return s;
    }
    int calls = 0;
  };
  engine::Input::install(world, std::make_unique<Alternating>());
  runFrames(6);
  EXPECT_EQ(finger.presses.size(), 3u);
  EXPECT_EQ(finger.releases.size(), 2u);
}

TEST_F(InputTest, WithNoSourceNobodyTouchesTheScreen) {
  // A null source is a valid argument and reads as no input at all.
  engine::Input::install(world, nullptr);
  runFrames(5);
  EXPECT_TRUE(finger.presses.empty());
  EXPECT_EQ(finger.maxTouches, 0);
}

}  // namespace
