// The finger and the keys as the game reads them: held, pressed and released edges, touches, keys.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "support/test_world.h"

namespace {

// Samples the input every frame, from Update, as game code does.
class Finger : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;
  // Edges are stored as the frame numbers they came in and holding as a count of frames, so a test
  // can check both when something happened and how often.
  void Update() override {
    if (engine::Input::pointerPressed()) presses.push_back(engine::World::current().time.frameCount);
    if (engine::Input::pointerReleased()) releases.push_back(engine::World::current().time.frameCount);
    if (engine::Input::pointerHeld()) ++heldFrames;
    if (engine::Input::keyPressed(engine::Key::F)) keyFrames.push_back(engine::World::current().time.frameCount);
    maxTouches = std::max(maxTouches, engine::Input::touchCount());
  }
  std::vector<int> presses, releases, keyFrames;
  int heldFrames = 0;
  int maxTouches = 0;
};

class InputTest : public testing_support::WorldTest {
 protected:
  Finger& finger = world.createObject("Finger").addComponent<Finger>();
};

TEST_F(InputTest, AScriptedHoldIsPressedOnceHeldThroughAndReleasedOnce) {
  auto script = std::make_unique<engine::ScriptedInput>();
  // Frame n runs at real time n/60; the press at 0.1 s is seen in frame 6, the release at 0.5 s in frame 30.
  script->press(0.1).release(0.5);
  // The script moves into the input here, so all its events have to be added before this line.
  engine::Input::install(world, std::move(script));
  runFrames(60);
  EXPECT_EQ(finger.presses, (std::vector<int>{6}));
  EXPECT_EQ(finger.releases, (std::vector<int>{30}));
  // Frames 6 to 29 count as held: the press frame does, the release frame does not.
  EXPECT_EQ(finger.heldFrames, 24);
  EXPECT_EQ(finger.maxTouches, 1) << "a held button counts as one touch";
}

TEST_F(InputTest, ATapShorterThanAFrameStillShowsForOneFrame) {
  auto script = std::make_unique<engine::ScriptedInput>();
  // At 60 frames a second these times are frames 6.06 and 6.12, so both fall between two samples.
  // Looking only at the state in frame 7 would find the pointer up and lose the tap.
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
  // 0.25 s times 60 is frame 15; the script gives no release for a key, and the frames after it
  // stay silent.
  EXPECT_EQ(finger.keyFrames, (std::vector<int>{15}));
}

TEST_F(InputTest, APluggedInSourceIsAskedEveryFrame) {
  struct Alternating : engine::InputSource {
    engine::InputSample sample(double) override {
      engine::InputSample s;
      // The count goes up first, so odd calls report the pointer up and even calls report it down,
      // whatever the time passed in.
      s.pointerHeld = (++calls % 2) == 0;
      return s;
    }
    int calls = 0;
  };
  engine::Input::install(world, std::make_unique<Alternating>());
  runFrames(6);
  // Six samples read up, down, up, down, up, down: three presses, but two releases because the
  // last hold is still on.
  EXPECT_EQ(finger.presses.size(), 3u);
  EXPECT_EQ(finger.releases.size(), 2u);
}

TEST_F(InputTest, WithNoSourceNobodyTouchesTheScreen) {
  // A null source is accepted and reads as no pointer and no touch.
  engine::Input::install(world, nullptr);
  runFrames(5);
  EXPECT_TRUE(finger.presses.empty());
  EXPECT_EQ(finger.maxTouches, 0);
}

}  // namespace
