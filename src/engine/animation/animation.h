// The legacy clip player for simple props (the flying saw's board, the unlock air board): plays one
// named clip of its clip library at a time, firing the clip's events and posing the prop's parts.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/clip_events.h"
#include "engine/animation/rig_pose.h"

namespace engine {

class Animation : public AnimatedBehaviour {
 public:
  explicit Animation(GameObject& owner, std::shared_ptr<const ClipLibrary> clips = nullptr);

  // Playback speed: 1 normal, 0 frozen. Clips play in scaled time.
  float speed = 1.0f;

  void setClips(std::shared_ptr<const ClipLibrary> clips);

  // Starts the clip from its beginning; the clip already playing plays on undisturbed. False (logged
  // once) when no clip has the name.
  bool Play(std::string_view clip);
  // Stops where it is; the parts keep their present pose.
  void Stop();
  // A clip that does not loop stops at its end, holding its last pose.
  bool isPlaying() const { return playing_ != nullptr; }
  bool isPlaying(std::string_view clip) const { return playing_ && playing_->name == clip; }

 private:
  void advance(float deltaTime, float unscaledDeltaTime) override;
  std::string owner() const;

  std::shared_ptr<const ClipLibrary> clips_;
  const AnimationClip* playing_ = nullptr;  // a clip of clips_, or nothing
  double time_ = 0.0;                       // seconds since the clip started
  bool atStart_ = false;
  RigPose rig_;
  EventDelivery events_;
  std::unordered_set<std::string> reported_;
};

}  // namespace engine
