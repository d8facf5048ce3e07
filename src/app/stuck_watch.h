// StuckWatch: whether a headless match has stood still for too long, and whose wait that is. It looks at
// what a player sees change, once a frame:
//   - the match director (a reload brings another), whether its match has started or ended;
//   - the countdown as the clock shows it (it stops at 0 while the end waits for both jumpers to land);
//   - the time scale;
//   - each jumper: where it is (moved by 1 cm or more); and while the world runs, the state its animator
//     plays and within a move whether it plays on at a pace the eye follows (a move that only creeps on
//     stands still). At time scale 0 a pose is no way on: a lesson that plays its sample move in place shows
//     its hint, and a finger that makes the jumper reach again and again in a frozen world moves nothing;
//   - which panels are shown: the shown children of every canvas in front of the scene.
// A looping pose (standing, breathing) is no change: a jumper that only breathes stands still. After 30 s
// of headless time with none of these changed the wait is judged:
//   - a menu is up (start menu, registration, unlock, pause, a result) or the loading screen: it waits for
//     a press, or tells why it cannot go on; that is the menu's business, not a stuck match;
//   - a lesson holds the world with its hint or marker up, waiting for the answer: it waits for the player;
//   - anything else is stuck: a frozen or idle world with nothing on screen that can set it going again.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {
class World;
}

namespace app {

class StuckWatch {
 public:
  // 30 s of 1/60 s frames. Counted in frames, not game time: at time scale 0 game time stands still too.
  static constexpr int kStillFrames = 1800;

  enum class Verdict { Moving, MenuWaits, LessonWaits, Stuck };

  // Looks at the scene once a frame, after the frame has run.
  void observe(const engine::World& world);
  // Frames since the last change.
  int stillFrames() const { return still_; }
  // Moving until kStillFrames frames have passed without a change; then whose wait it is.
  Verdict verdict(const engine::World& world) const;
  // What stands still, in a few indented lines: the panels up, the time scale, the countdown, both jumpers,
  // the lessons.
  std::string describe(const engine::World& world) const;

 private:
  struct Jumper {
    bool present = false;
    engine::Vector3 at{0.0f, 0.0f, 0.0f};
    std::string state;
    float moveTime = 0.0f;  // the move's normalized time; 0 out of a move
  };
  struct Look {
    engine::InstanceId director = 0;
    bool started = false;
    bool ended = false;
    float countdown = 0.0f;  // seconds shown on the clock
    float timeScale = 1.0f;
    Jumper player;
    Jumper ai;
    std::vector<engine::InstanceId> panels;
  };
  static Look lookAt(const engine::World& world);
  // Whether `now` shows a change from `before`, the look at the last change; a move's pace is read from the
  // frame before.
  static bool differs(const Look& now, const Look& before, const Look& lastFrame);

  Look last_;  // as at the last change
  Look lastFrame_;
  bool seen_ = false;
  int still_ = 0;
};

}  // namespace app
