// Finding a clip in a recording: where, near the time the game played it, the recording looks most like the
// clip's opening (normalised cross-correlation, on a copy of the recording at about 11 kHz).
#pragma once

#include <vector>

#include "capture.h"
#include "engine/audio/audio_clip.h"

namespace capture_report {

struct Found {
  double at = 0.0;     // seconds into the recording where the clip starts
  double match = 0.0;  // how alike, 0 (nothing alike) to 1 (the clip alone, at any level)
};

class SoundFinder {
 public:
  // The opening compared: long enough to carry a sound's character, short enough to end before the next.
  static constexpr double kOpeningSeconds = 0.3;
  // A match this good is the clip itself, under whatever else plays; below kHeard it was not found (a soft
  // sound under a loud one, or under the music, scores between the two).
  static constexpr double kSure = 0.5;
  static constexpr double kHeard = 0.25;

  explicit SoundFinder(const Capture& capture);

  // Looks for `clip` played at `pitch` starting within `window` seconds either side of `expected`.
  Found find(const engine::AudioClip& clip, double pitch, double expected, double window) const;

 private:
  std::vector<float> opening(const engine::AudioClip& clip, double pitch) const;

  int rate_ = 0;
  std::vector<float> samples_;
  std::vector<double> squares_;  // running sum of the squared samples
};

}  // namespace capture_report
