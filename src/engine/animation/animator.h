// The animation state machine component of a character or a UI picture: plays its controller's states,
// takes transitions on triggers and at clip ends, calls clip events by name and poses the rig.
//
// Each frame, when the animator is enabled on an active object and its speed is above 0:
//   1. the first transition (in the controller's order) that the current state can take with a pending
//      trigger is taken, consuming that trigger; triggers that no transition of the state uses stay pending;
//   2. playback moves on by the frame's time (scaled, or real in UnscaledTime mode) × speed × the
//      state's speed, firing every event it crosses in time order; a state with a next state hands over
//      when its clip ends, and the time left over plays on in the next state in the same frame;
//   3. the rig takes the clip's pose (cross-fading for `crossFade` seconds after a change of state).
// At speed 0 nothing moves: no time, no events, no transitions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_events.h"
#include "engine/animation/rig_pose.h"

namespace engine {

enum class AnimatorUpdateMode {
  Normal,        // scaled time: slow motion and a paused game slow and stop it
  UnscaledTime,  // real time: plays on at time scale 0
};

class Animator : public AnimatedBehaviour {
 public:
  explicit Animator(GameObject& owner, std::shared_ptr<const AnimatorController> controller = nullptr);

  // Playback speed: 1 normal, 0 frozen (negative counts as 0).
  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // Its pose is only ever looked at: no game code, collider or camera reads its bones (the crowd). In a
  // world that is never drawn such an animator plays its states and fires its events, but poses nothing.
  bool posedForTheEyeOnly = false;
  // Seconds over which the rig blends into a new state's pose; 0 snaps. Only the drawing sees it.
  float crossFade = 0.08f;

  // Starts over in the controller's default state, with no pending trigger.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Marks the trigger pending; a name the controller does not list is logged once.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  // Enters the state from its start, unless it is the current state, which then plays on undisturbed.
  void Play(std::string_view state);
  // Enters the state (again, if current) at a normalized time: 0 its start, 0.5 half way through its clip.
  void Play(std::string_view state, float normalizedTime);

  // Empty before a controller is set.
  const std::string& currentStateName() const;
  bool isName(std::string_view state) const;
  // Seconds in the current state over its clip's length: 0 at entry, 1 at the clip's end, growing past 1
  // in a loop's later cycles and while a clip without a next state holds its last pose.
  float normalizedTime() const;

  // Finds the bones again (after the rig under this object was rebuilt); their present pose becomes rest.
  void rebind();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void advance(float deltaTime, float unscaledDeltaTime) override;
  void restart();
  void enter(int state, double time);
  bool takeTriggeredTransition();
  void play(double seconds);
  std::string owner() const;
  bool reportOnce(const std::string& key);

  std::shared_ptr<const AnimatorController> controller_;
  int state_ = -1;
  double time_ = 0.0;          // seconds of clip time since the state was entered
  bool atEntry_ = false;       // the state was just entered at time_: events at exactly time_ are still due
  std::uint64_t entries_ = 0;  // counts state entries, so playback notices one made by an event
  std::vector<bool> pending_;  // per trigger of the controller
  int pendingCount_ = 0;       // how many of pending_ are set
  bool restartOnEnable_ = false;
  RigPose rig_;
  EventDelivery events_;
  std::unordered_set<std::string> reported_;
};

}  // namespace engine
