// Clip checks and the easing of pose curves.
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace engine {
namespace {

// std::to_string writes six decimals; the trailing zeros go first, then a point left bare, so
// 1.500000 becomes 1.5 and 2.000000 becomes 2.
std::string number(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

constexpr auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };

}  // namespace

Vector3 sampleCurve(const std::vector<PoseKey>& keys, float time) {
  // These two checks leave a time strictly inside the curve, so the search below finds a key that
  // is neither the first nor past the end, and the key before it exists.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const PoseKey& key) { return t < key.time; });
  const PoseKey& b = *after;
  const PoseKey& a = *(after - 1);
  // Here a.time <= time < b.time, so the divisor is above zero. Where two keys share a time, the
  // later one is taken as a, which makes the curve jump there.
  const float u = (time - a.time) / (b.time - a.time);
  // Eases in and out of each key: u = 0.25 gives 0.0625 × 2.5 = 0.15625, and u = 0.5 stays 0.5.
  const float eased = u * u * (3.0f - 2.0f * u);
  return a.value + (b.value - a.value) * eased;
}

const AnimationClip* ClipLibrary::find(std::string_view name) const {
  for (const AnimationClip& clip : clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

// Stops at the first problem, by which time earlier clips are already sorted and indexed, so after
// an error the library is half linked.
std::string ClipLibrary::link() {
  bones.clear();
  std::unordered_set<std::string> names;
  for (AnimationClip& clip : clips) {
    const std::string where = "clip \"" + clip.name + "\"";
    if (clip.name.empty()) return "a clip has no name";
    if (!names.insert(clip.name).second) return "two clips are named \"" + clip.name + "\"";
    // NaN compares false with everything, so the finiteness test is what refuses it.
    if (!std::isfinite(clip.length) || clip.length <= 0.0f) {
      return where + ": length " + number(clip.length) + " is not a positive number of seconds";
    }
    for (const AnimationEvent& event : clip.events) {
      if (event.call.empty()) return where + ": an event has no operation to call";
      // Written as a negated range so that a NaN time fails too; the sort below relies on times
      // that compare properly.
      if (!(event.time >= 0.0f && event.time <= clip.length)) {
        return where + ": event \"" + event.call + "\" at " + number(event.time) + " s is outside 0.." +
               number(clip.length);
      }
    }
    std::stable_sort(clip.events.begin(), clip.events.end(), byTime);
    for (const BoneTrack& track : clip.tracks) {
      for (const auto& [channel, keys] :
           {std::pair{"rotation", &track.rotation}, std::pair{"position", &track.position}}) {
        for (const PoseKey& key : *keys) {
          if (!(key.time >= 0.0f && key.time <= clip.length)) {
            return where + ", bone \"" + track.bone + "\": a \"" + channel + "\" key at " + number(key.time) +
                   " s is outside 0.." + number(clip.length);
          }
        }
      }
    }
    for (BoneTrack& track : clip.tracks) {
      std::stable_sort(track.rotation.begin(), track.rotation.end(), byTime);
      std::stable_sort(track.position.begin(), track.position.end(), byTime);
      // A bone met for the first time gets the index bones.size(), which is where push_back then
      // puts it. Tracks of the same bone in several clips share one index.
      auto known = std::find(bones.begin(), bones.end(), track.bone);
      track.boneIndex = static_cast<std::size_t>(known - bones.begin());
      if (known == bones.end()) bones.push_back(track.bone);
    }
  }
  return {};
}

}  // namespace engine
