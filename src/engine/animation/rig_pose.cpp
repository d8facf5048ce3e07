// Finding bones by name and writing clip poses into their local transforms.
#include "engine/animation/rig_pose.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {
namespace {

// Searches depth first: a child's whole subtree comes before its next sibling, so of several
// descendants sharing a name the first on that path wins. The root's own name is never tested.
GameObject* findDescendant(GameObject& root, const std::string& name) {
  for (Transform* child : root.transform().children()) {
    if (child->gameObject().name == name) return &child->gameObject();
    if (GameObject* found = findDescendant(child->gameObject(), name)) return found;
  }
  return nullptr;
}

}  // namespace

void RigPose::bind(GameObject& root, const std::vector<std::string>& bones, const std::string& owner) {
  bones_.clear();
  for (const std::string& name : bones) {
    GameObject* found = findDescendant(root, name);
    if (!found) Log::debug(owner + ": no bone named \"" + name + "\" under it; its curves are ignored");
    Bone bone;
    bone.object = found;
    if (found) {
      bone.restPosition = found->transform().localPosition;
      bone.restRotation = found->transform().localRotation;
    }
    // A bone that was not found still takes its slot, because apply() uses a track's boneIndex
    // directly as an index into this list.
    bones_.push_back(bone);
  }
  positions_.resize(bones_.size());
  rotations_.resize(bones_.size());
  fadeLength_ = 0.0f;
  bound_ = true;
}

void RigPose::unbind() {
  bones_.clear();
  bound_ = false;
}

// Captures the pose the bones have now, even halfway through an earlier fade, so the new blend
// starts without a jump. With zero seconds the next apply() poses at full weight.
void RigPose::startCrossFade(float seconds) {
  fadeLength_ = seconds;
  fadeElapsed_ = 0.0f;
  for (Bone& bone : bones_) {
    if (GameObject* object = bone.object.get()) {
      bone.fadeFromPosition = object->transform().localPosition;
      bone.fadeFromRotation = object->transform().localRotation;
    }
  }
}

void RigPose::apply(const AnimationClip& clip, float clipTime, float elapsed) {
  if (bones_.empty()) return;
  // Starting from rest keeps a bone without a curve in this clip from holding the previous clip's
  // pose.
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    positions_[i] = bones_[i].restPosition;
    rotations_[i] = bones_[i].restRotation;
  }
  for (const BoneTrack& track : clip.tracks) {
    const std::size_t i = track.boneIndex;
    if (i >= bones_.size()) continue;
    if (!track.rotation.empty()) rotations_[i] = fromEulerDegrees(sampleCurve(track.rotation, clipTime));
    // Position curves are offsets added to the rest position, whereas a rotation curve replaces
    // the rest rotation.
    if (!track.position.empty()) positions_[i] = bones_[i].restPosition + sampleCurve(track.position, clipTime);
  }
  float weight = 1.0f;
  // With a 0.2 s fade, 0.05 s elapsed gives weight 0.25. Reaching 1 clears the length, so later
  // calls skip the blend.
  if (fadeLength_ > 0.0f) {
    fadeElapsed_ += elapsed;
    weight = std::min(1.0f, fadeElapsed_ / fadeLength_);
    if (weight >= 1.0f) fadeLength_ = 0.0f;
  }
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    GameObject* object = bones_[i].object.get();
    if (!object) continue;
    Transform& transform = object->transform();
    if (weight < 1.0f) {
      transform.localPosition = glm::mix(bones_[i].fadeFromPosition, positions_[i], weight);
      transform.localRotation = glm::slerp(bones_[i].fadeFromRotation, rotations_[i], weight);
    } else {
      transform.localPosition = positions_[i];
      transform.localRotation = rotations_[i];
    }
  }
}

}  // namespace engine
