// The tutorial's fixture: the game's own scene at a level, headless, with a finger the test holds and
// lifts (or the autoplayer's), the menus answered, and frame-counted runs, since a lesson stops game time.
#pragma once

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "jumpers/player_manager.h"
#include "support/test_world.h"
#include "tutorial/tutorial_controller.h"

namespace tutorial_testing {

// The test's finger, on the screen or as the Space key; while `autoplayer` is set, the autoplayer plays in
// its place.
struct Finger : engine::InputSource {
  engine::InputSample sample(double realTime) override {
    if (autoplayer) return autoplayer->sample(realTime);
    engine::InputSample now;
    const bool onScreen = held && !onSpace;
    now.pointerHeld = onScreen;
    now.touchCount = onScreen ? 1 : 0;
    now.pointerPosition = at;
    now.keyHeld = held && onSpace;
    if (now.keyHeld && !spaceWasDown) now.keysPressed.push_back(engine::Key::Space);
    spaceWasDown = now.keyHeld;
    return now;
  }
  bool held = false;
  bool onSpace = false;  // the finger is the Space key held down, not a touch
  engine::Vector2 at{270.0f, 300.0f};
  std::unique_ptr<engine::InputSource> autoplayer;

 private:
  bool spaceWasDown = false;
};

class TutorialTest : public testing_support::WorldTest {
 protected:
  static constexpr int kSecond = 60;  // frames

  TutorialTest();

  // The scene at `level` with the store as the test left it, up to a running match, the test's finger up.
  void startMatchAt(int level);
  // The autoplayer's careful finger in place of the test's, and back.
  void useAutoplayer();
  void useFinger();

  // Runs frames until the condition holds, at most `frames`; true when it held.
  template <class Condition>
  bool runUntil(Condition condition, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      if (condition()) return true;
      runFrames(1);
    }
    return condition();
  }
  // Holds the finger until the world moves again, at most `frames`; true when it did.
  bool holdUntilTimeRuns(int frames);
  // Plays level 1's first lesson as a player does: waits for the stop on the way up, then holds until the
  // sample move has taught it.
  void passFirstLesson();

  tutorial::TutorialController& tutorial() const;
  jumpers::PlayerManager& player() const;
  float timeScale() const { return world.time.timeScale; }
  bool shown(const std::string& name) const { return world.findByName(name) != nullptr; }
  // Whether any lesson's hint or marker is on screen (the praise is not a hint: level 2 praises every catch).
  bool anyHintShown() const;

  Finger* finger = nullptr;  // the world's one input source, kept for the whole test
};

}  // namespace tutorial_testing
