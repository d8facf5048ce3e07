// Resolving a controller's names into indices, so a bad name is found when the file loads, not mid-match.
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Name lookups here are linear and return the first match; both the public finders and link() rest
// on them. link() handles the clips first, then triggers, states and transitions, and the default
// state last, writing each found position into the entry that used the name. The first problem
// ends the pass with its text, leaving later entries unresolved.
template <class Names>
int indexOf(const Names& names, std::string_view name, auto nameOf) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (nameOf(names[i]) == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int AnimatorController::findState(std::string_view name) const {
  return indexOf(states, name, [](const AnimatorState& state) -> const std::string& { return state.name; });
}

int AnimatorController::findTrigger(std::string_view name) const {
  return indexOf(triggers, name, [](const std::string& trigger) -> const std::string& { return trigger; });
}

std::string AnimatorController::link() {
  if (std::string error = clips.link(); !error.empty()) return error;
  if (states.empty()) return "there are no states";
  for (std::size_t i = 0; i < triggers.size(); ++i) {
    if (triggers[i].empty()) return "a trigger has no name";
    // A repeated name finds its earlier copy: with "hit", "run", "hit", index 2 looks up 0 and is
    // rejected.
    if (findTrigger(triggers[i]) != static_cast<int>(i)) return "trigger \"" + triggers[i] + "\" is listed twice";
  }
  for (std::size_t i = 0; i < states.size(); ++i) {
    AnimatorState& state = states[i];
    const std::string where = "state \"" + state.name + "\"";
    if (state.name.empty()) return "a state has no name";
    if (findState(state.name) != static_cast<int>(i)) return "two states are named \"" + state.name + "\"";
    state.clipIndex =
        indexOf(clips.clips, state.clip, [](const AnimationClip& clip) -> const std::string& { return clip.name; });
    if (state.clipIndex < 0) return where + " plays clip \"" + state.clip + "\", which no clip file has";
    // NaN would pass the < 0 test alone, hence isfinite. Zero is allowed: Animator::play() then
    // returns at once and the state holds.
    if (!std::isfinite(state.speed) || state.speed < 0.0f) return where + ": speed must be a number >= 0";
    state.nextIndex = -1;
    if (!state.next.empty()) {
      // The next state may stand later in the list or be this state itself, since the lookup needs
      // only names.
      state.nextIndex = findState(state.next);
      if (state.nextIndex < 0) return where + ": next state \"" + state.next + "\" does not exist";
    }
  }
  for (AnimatorTransition& transition : transitions) {
    const std::string where = "transition on \"" + transition.trigger + "\" from \"" + transition.from + "\"";
    // -1 means any state here but not found from findState, so a failed lookup must return at once
    // or a misspelt name would match every state.
    transition.fromIndex = -1;
    if (transition.from != AnimatorTransition::kAnyState) {
      transition.fromIndex = findState(transition.from);
      if (transition.fromIndex < 0) return where + ": state \"" + transition.from + "\" does not exist";
    }
    transition.toIndex = findState(transition.to);
    if (transition.toIndex < 0) return where + ": state \"" + transition.to + "\" does not exist";
    // The animator indexes its pending flags with this unchecked.
    transition.triggerIndex = findTrigger(transition.trigger);
    if (transition.triggerIndex < 0) return where + ": trigger \"" + transition.trigger + "\" is not listed";
    // The first listed transition a state can take wins: one after another on its trigger from its state, or
    // from any state, would never be taken.
    for (const AnimatorTransition* earlier = transitions.data(); earlier != &transition; ++earlier) {
      // "*" on "hit" before "idle" on "hit" is rejected; the reverse order passes, "*" serving the
      // other states.
      if (earlier->trigger == transition.trigger &&
          (earlier->from == AnimatorTransition::kAnyState || earlier->from == transition.from)) {
        return where + " is never taken: the one to \"" + earlier->to + "\" from \"" + earlier->from +
               "\" is listed before it";
      }
    }
  }
  // State names are known to be non-empty by now, so an empty default fails too.
  defaultIndex = findState(defaultState);
  if (defaultIndex < 0) return "default state \"" + defaultState + "\" does not exist";
  return {};
}

}  // namespace engine
