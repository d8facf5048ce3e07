// The bones a clip library moves, bound to the drawn rig under an animated object: found by name once,
// kept by handle with their rest pose, and posed from a clip with a short cross-fade between clips.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class GameObject;

class RigPose {
 public:
  // Looks up each of `bones` among the descendants of `root` (depth first, inactive ones too) and keeps
  // its present local pose as the rest pose. A bone that is not found is logged once, naming `owner`.
  void bind(GameObject& root, const std::vector<std::string>& bones, const std::string& owner);
  bool bound() const { return bound_; }
  void unbind();

  // From now on, blends from the present pose into whatever is applied next, over `seconds`.
  void startCrossFade(float seconds);
  // Poses every bound bone: the clip's curves at `clipTime` (seconds), its rest pose where the clip has
  // no curve; `elapsed` seconds of playback move the cross-fade on.
  void apply(const AnimationClip& clip, float clipTime, float elapsed);

 private:
  struct Bone {
    Handle<GameObject> object;  // empty when the rig has no bone of that name
    Vector3 restPosition{0.0f};
    Quaternion restRotation = identityRotation();
    Vector3 fadeFromPosition{0.0f};
    Quaternion fadeFromRotation = identityRotation();
  };

  std::vector<Bone> bones_;
  std::vector<Vector3> positions_;  // scratch, one per bone
  std::vector<Quaternion> rotations_;
  float fadeLength_ = 0.0f;  // seconds
  float fadeElapsed_ = 0.0f;
  bool bound_ = false;
};

}  // namespace engine
