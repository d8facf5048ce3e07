// The animator's playback: triggers, exit-time hand-overs with their leftover time, events and the pose.
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {
namespace {

// Hand-overs per frame at most, so a ring of very short clips cannot stall a frame.
constexpr int kMaxHandOvers = 64;

float clipTimeAt(const AnimationClip& clip, double time) {
  if (clip.loop) return static_cast<float>(std::fmod(time, static_cast<double>(clip.length)));
  return static_cast<float>(std::min(time, static_cast<double>(clip.length)));
}

}  // namespace

Animator::Animator(GameObject& owner, std::shared_ptr<const AnimatorController> controller) : AnimatedBehaviour(owner) {
  setController(std::move(controller));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // The bones found so far belong to the old controller's list; unbinding makes the next advance()
  // bind again with the new one.
  rig_.unbind();
  restart();
}

void Animator::restart() {
  pending_.assign(controller_ ? controller_->triggers.size() : 0, false);
  pendingCount_ = 0;
  state_ = -1;
  if (controller_) enter(controller_->defaultIndex, 0.0);
}

void Animator::enter(int state, double time) {
  if (state_ >= 0 && rig_.bound()) rig_.startCrossFade(crossFade);
  state_ = state;
  time_ = time;
  atEntry_ = true;
  // Counts re-entry of the same state too, which comparing state_ before and after an event would
  // miss.
  ++entries_;
}

// Switched off and on again (or its object hidden and shown), it starts over, as when first enabled.
void Animator::OnEnable() {
  // Set only by OnDisable(), so the first enable keeps whatever was played or triggered since
  // construction.
  if (!restartOnEnable_) return;
  restartOnEnable_ = false;
  restart();
}

void Animator::OnDisable() { restartOnEnable_ = true; }

void Animator::SetTrigger(std::string_view trigger) {
  if (!controller_) {
    if (reportOnce("controller"))
      Log::debug(owner() + " has no controller; trigger \"" + std::string(trigger) + "\" is ignored");
    return;
  }
  const int index = controller_->findTrigger(trigger);
  if (index < 0) {
    if (reportOnce("trigger " + std::string(trigger))) {
      Log::debug(owner() + ": the controller lists no trigger \"" + std::string(trigger) + "\"");
    }
    return;
  }
  if (!pending_[index]) ++pendingCount_;
  pending_[index] = true;
}

void Animator::ResetTrigger(std::string_view trigger) {
  const int index = controller_ ? controller_->findTrigger(trigger) : -1;
  if (index < 0 || !pending_[index]) return;
  pending_[index] = false;
  --pendingCount_;
}

void Animator::Play(std::string_view state) {
  const int index = controller_ ? controller_->findState(state) : -1;
  if (index < 0) {
    if (reportOnce("state " + std::string(state)))
      Log::debug(owner() + " has no state \"" + std::string(state) + "\" to play");
    return;
  }
  if (index != state_) enter(index, 0.0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const int index = controller_ ? controller_->findState(state) : -1;
  if (index < 0) {
    if (reportOnce("state " + std::string(state)))
      Log::debug(owner() + " has no state \"" + std::string(state) + "\" to play");
    return;
  }
  // 0.5 in a 2 s clip enters at 1.0 s; negative values count as 0.
  enter(index, static_cast<double>(std::max(0.0f, normalizedTime)) * controller_->clipOf(index).length);
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  return state_ >= 0 ? controller_->states[state_].name : none;
}

bool Animator::isName(std::string_view state) const { return state_ >= 0 && controller_->states[state_].name == state; }

float Animator::normalizedTime() const {
  if (state_ < 0) return 0.0f;
  return static_cast<float>(time_ / controller_->clipOf(state_).length);
}

void Animator::rebind() {
  if (controller_) rig_.bind(gameObject(), controller_->clips.bones, owner());
}

void Animator::advance(float deltaTime, float unscaledDeltaTime) {
  if (!controller_) return;
  const float frame = updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime;
  const double seconds = static_cast<double>(frame) * std::max(0.0f, speed);
  if (seconds > 0.0) {
    takeTriggeredTransition();
    play(seconds);
  }
  if (!controller_) return;
  if (posedForTheEyeOnly && !installAnimation(gameObject().world()).posesShown) return;
  if (!rig_.bound()) rebind();
  const AnimationClip& clip = controller_->clipOf(state_);
  rig_.apply(clip, clipTimeAt(clip, time_), static_cast<float>(seconds));
}

bool Animator::takeTriggeredTransition() {
  // Most frames of most animators have no trigger waiting: then no transition needs looking at.
  if (pendingCount_ == 0) return false;
  for (const AnimatorTransition& transition : controller_->transitions) {
    if (transition.fromIndex >= 0 && transition.fromIndex != state_) continue;
    if (!pending_[transition.triggerIndex]) continue;
    pending_[transition.triggerIndex] = false;
    --pendingCount_;
    enter(transition.toIndex, 0.0);
    return true;
  }
  return false;
}

void Animator::play(double seconds) {
  // An event may replace the controller: `kept` holds the clips being walked alive until the walk stops,
  // taken only before an event is delivered (a copy at every call cost the crowd's many animators two
  // atomic counts each a frame).
  const AnimatorController& controller = *controller_;
  std::shared_ptr<const AnimatorController> kept;
  for (int handOver = 0; handOver < kMaxHandOvers; ++handOver) {
    const AnimatorState& state = controller.states[state_];
    const AnimationClip& clip = controller.clipOf(state_);
    if (state.speed <= 0.0f) return;
    const std::uint64_t entry = entries_;
    const double from = time_;
    const bool includeFrom = atEntry_;
    const double to = snapToClipEnd(clip, from + seconds * state.speed);
    const bool handsOver = state.nextIndex >= 0 && to >= clip.length;
    const double end = handsOver ? static_cast<double>(clip.length) : to;
    time_ = end;
    atEntry_ = false;

    bool carryOn = true;
    const auto deliver = [&](const AnimationEvent& event, double at) {
      if (!kept) kept = controller_;
      events_.deliver(gameObject(), event, owner());
      // A receiver that played a state, fired a new controller or switched this animator off has the last word.
      if (entries_ != entry || !isActiveAndEnabled()) {
        carryOn = false;
      } else if (speed <= 0.0f) {
        // Frozen by the event itself: stand at the event, and fire the rest when playback resumes.
        time_ = at;
        carryOn = false;
      }
      return carryOn;
    };
    // By reference: the std::function then holds no copy of the lambda's many references on the heap.
    forEachEventCrossed(clip, from, end, includeFrom, std::ref(deliver));
    if (!carryOn || !handsOver) return;
    seconds = (to - clip.length) / state.speed;
    enter(state.nextIndex, 0.0);
  }
}

std::string Animator::owner() const { return "Animator on \"" + gameObject().name + "\""; }

// True only the first time a key is seen. Callers prefix the key with its kind, so a trigger and a
// state sharing a name are each logged.
bool Animator::reportOnce(const std::string& key) { return reported_.insert(key).second; }

}  // namespace engine
