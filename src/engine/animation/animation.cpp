// The legacy clip player: one clip at a time, its events and its pose.
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

Animation::Animation(GameObject& owner, std::shared_ptr<const ClipLibrary> clips) : AnimatedBehaviour(owner) {
  setClips(std::move(clips));
}

// playing_ points into the old library, which may be freed by this assignment, so the clip is
// dropped at once. The rig is unbound because track bone indices count within one library;
// advance() binds it again before the next pose.
void Animation::setClips(std::shared_ptr<const ClipLibrary> clips) {
  clips_ = std::move(clips);
  playing_ = nullptr;
  rig_.unbind();
}

bool Animation::Play(std::string_view clip) {
  const AnimationClip* found = clips_ ? clips_->find(clip) : nullptr;
  if (!found) {
    // insert() reports true only for a name not seen before. setClips() does not clear the set, so
    // a name stays logged once across libraries.
    if (reported_.insert(std::string(clip)).second) Log::debug(owner() + " has no clip \"" + std::string(clip) + "\"");
    return false;
  }
  if (found == playing_) return true;
  playing_ = found;
  time_ = 0.0;
  // Lets the first advance() include events at time 0; later steps leave out their start, which
  // the previous step already covered.
  atStart_ = true;
  return true;
}

void Animation::Stop() { playing_ = nullptr; }

void Animation::advance(float deltaTime, float /*unscaledDeltaTime*/) {
  if (!playing_) return;
  const double seconds = static_cast<double>(deltaTime) * std::max(0.0f, speed);
  // A frozen step returns before atStart_ is cleared, so events at 0 wait until time moves.
  if (seconds <= 0.0) return;
  const std::shared_ptr<const ClipLibrary> clips = clips_;  // kept alive while an event runs
  const AnimationClip& clip = *playing_;
  const double from = time_;
  const bool includeFrom = atStart_;
  double to = snapToClipEnd(clip, from + seconds);
  if (!clip.loop) to = std::min(to, static_cast<double>(clip.length));
  // Stored before the events run, so that a receiver calling Play() keeps its own reset to 0.
  time_ = to;
  atStart_ = false;
  forEachEventCrossed(clip, from, to, includeFrom, [&](const AnimationEvent& event, double) {
    events_.deliver(gameObject(), event, owner());
    // A receiver that played another clip or stopped this one has the last word.
    return playing_ == &clip && isActiveAndEnabled();
  });
  if (playing_ != &clip) return;
  if (!rig_.bound()) rig_.bind(gameObject(), clips->bones, owner());
  // time_ keeps growing while a clip loops and only the pose time wraps: with length 2, a time of
  // 4.5 poses at 0.5.
  rig_.apply(clip,
             clip.loop ? static_cast<float>(std::fmod(to, static_cast<double>(clip.length))) : static_cast<float>(to),
             static_cast<float>(seconds));
  if (!clip.loop && to >= clip.length) playing_ = nullptr;
}

std::string Animation::owner() const { return "Animation on \"" + gameObject().name + "\""; }

}  // namespace engine
