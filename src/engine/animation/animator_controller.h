// A character's animation state machine as data: named states that each play a clip, the triggers, the
// transitions they fire (from one state or from any), and the exit-time hand-over to a next state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

struct AnimatorState {
  std::string name;
  std::string clip;
  std::string next;    // empty: none. Entered when this state's clip reaches its end (looping or not).
  float speed = 1.0f;  // multiplies the animator's playback speed in this state; >= 0
  int clipIndex = -1;  // into the controller's clips, set by link()
  int nextIndex = -1;  // -1: no next state
};

struct AnimatorTransition {
  static constexpr std::string_view kAnyState = "*";
  std::string from;  // a state's name, or kAnyState
  std::string trigger;
  std::string to;
  int fromIndex = -1;  // -1: from any state; set by link()
  int triggerIndex = -1;
  int toIndex = -1;
};

struct AnimatorController {
  ClipLibrary clips;
  std::string defaultState;
  std::vector<std::string> triggers;
  std::vector<AnimatorState> states;
  // Tried in this order; the first that the current state can take with a pending trigger wins.
  std::vector<AnimatorTransition> transitions;
  int defaultIndex = -1;  // set by link()

  // -1 when no state has the name.
  int findState(std::string_view name) const;
  int findTrigger(std::string_view name) const;
  const AnimationClip& clipOf(int state) const { return clips.clips[states[state].clipIndex]; }

  // Links the clips, then resolves every name a state or transition uses. Returns what is wrong, or an
  // empty text; only a controller whose link() succeeded may drive an animator.
  std::string link();
};

}  // namespace engine
