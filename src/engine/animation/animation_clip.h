// Animation clips: a length, a loop flag, named events at clip times, and the pose curves that drive the
// drawn rig. A clip library is one clip file's clips (or a controller's merged clip files).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

// One key of a pose curve: seconds of clip time and a value (Euler degrees or an offset in metres).
struct PoseKey {
  float time = 0.0f;
  Vector3 value{0.0f, 0.0f, 0.0f};
};

// The curves of one bone. An empty curve leaves that part of the bone at its rest pose.
struct BoneTrack {
  std::string bone;               // name of a descendant of the animated object
  std::vector<PoseKey> rotation;  // local Euler angles in degrees (Z, then X, then Y), in time order
  std::vector<PoseKey> position;  // offset from the bone's rest position in metres, in time order
  std::size_t boneIndex = 0;      // into the library's `bones`, set by link()
};

// An event calls the operation named `call` on the animated object's behaviours when playback crosses
// `time`; `arg` goes to operations that take one string.
struct AnimationEvent {
  float time = 0.0f;  // seconds of clip time, 0..length
  std::string call;
  std::string arg;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds, > 0
  bool loop = false;
  std::vector<AnimationEvent> events;  // in time order after link(); equal times keep the file's order
  std::vector<BoneTrack> tracks;
};

// The value of a curve at a clip time: smoothstep between neighbouring keys, the end values held outside.
// The curve must not be empty.
Vector3 sampleCurve(const std::vector<PoseKey>& keys, float time);

struct ClipLibrary {
  std::vector<AnimationClip> clips;
  std::vector<std::string> bones;  // every bone some clip moves, in first-seen order; set by link()

  const AnimationClip* find(std::string_view name) const;
  // Checks the clips (unique names, positive lengths, event and key times within the clip), puts events and
  // keys in time order and indexes the bones. Returns what is wrong, or an empty text.
  std::string link();
};

}  // namespace engine
