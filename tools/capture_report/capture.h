// A recording of what the game played (OpenAL Soft's wave writer), as one line of samples, and its levels.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace capture_report {

struct Capture {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> mono;  // the channels' mean, -1 to 1 (a centred sound is the same on both sides)
  float loudest = 0.0f;     // the largest sample of any channel, 0 to 1
  long clippedSamples = 0;  // samples of any channel at full scale
  double seconds() const { return sampleRate > 0 ? static_cast<double>(mono.size()) / sampleRate : 0.0; }
};

// The WAVE file's samples (16-bit PCM, plain or extensible header), or nothing with `error` set.
std::optional<Capture> readCapture(const std::string& path, std::string& error);

struct Levels {
  double peakDbfs;           // of the loudest sample
  double rmsDbfs;            // of the whole recording
  double loudestSecondDbfs;  // RMS of its loudest second
  double loudestSecondAt;    // where that second starts, seconds
};
Levels levelsOf(const Capture& capture);

double dbfs(double level);

}  // namespace capture_report
