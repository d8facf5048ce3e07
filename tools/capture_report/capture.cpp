// Reading a recording and measuring it.
#include "capture.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/wav_reader.h"
#include "engine/files.h"

namespace capture_report {

// Either failure, an unreadable file or one the WAVE reader rejects, returns nothing and leaves a
// message naming the path in `error`.
std::optional<Capture> readCapture(const std::string& path, std::string& error) {
  const engine::FileText bytes = engine::readTextFile(path);
  if (!bytes.text) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  engine::WavReadResult read = engine::readWav(*bytes.text, path);
  if (!read.clip) {
    error = path + ": " + read.error;
    return std::nullopt;
  }
  const engine::AudioClip& clip = *read.clip;
  Capture capture;
  capture.sampleRate = clip.sampleRate;
  capture.channels = clip.channels;
  capture.mono.resize(static_cast<std::size_t>(clip.frames()));
  for (std::size_t frame = 0; frame < capture.mono.size(); ++frame) {
    float sum = 0.0f;
    for (int c = 0; c < clip.channels; ++c) {
      const int sample = clip.samples[frame * static_cast<std::size_t>(clip.channels) + static_cast<std::size_t>(c)];
      // The peak is taken per channel before averaging, since channels of opposite sign cancel in
      // the mean: 0.5 and -0.5 give a mono sample of 0 but a peak of 0.5.
      capture.loudest = std::max(capture.loudest, static_cast<float>(std::abs(sample)) / 32768.0f);
      if (sample >= 32767 || sample <= -32768) ++capture.clippedSamples;
      sum += static_cast<float>(sample) / 32768.0f;
    }
    capture.mono[frame] = sum / static_cast<float>(clip.channels);
  }
  return capture;
}

// Full scale, 1.0, gives 0 dB and 0.5 about -6 dB. Zero has no finite logarithm, so -200 stands
// for silence.
double dbfs(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -200.0; }

Levels levelsOf(const Capture& capture) {
  // These floor values are what an empty recording returns.
  Levels levels{dbfs(capture.loudest), -200.0, -200.0, 0.0};
  const std::size_t second = static_cast<std::size_t>(capture.sampleRate);
  if (capture.mono.empty() || second == 0) return levels;
  // Running sums of squares, so every one-second window costs two look-ups.
  std::vector<double> squares(capture.mono.size() + 1, 0.0);
  // squares[i] sums the samples before i, hence the extra entry: a window's energy is the entry at
  // its end less the one at its start.
  for (std::size_t i = 0; i < capture.mono.size(); ++i) {
    squares[i + 1] = squares[i] + static_cast<double>(capture.mono[i]) * capture.mono[i];
  }
  levels.rmsDbfs = dbfs(std::sqrt(squares.back() / static_cast<double>(capture.mono.size())));
  double loudest = 0.0;
  // Windows start a twentieth of a second apart, 2205 samples at 44100 Hz. A recording shorter
  // than one second has no full window, so its loudest second stays at -200 dB, starting at 0.
  for (std::size_t start = 0; start + second <= capture.mono.size(); start += second / 20) {
    const double power = (squares[start + second] - squares[start]) / static_cast<double>(second);
    // Being strict, this keeps the earliest of equally loud windows.
    if (power > loudest) {
      loudest = power;
      levels.loudestSecondAt = static_cast<double>(start) / capture.sampleRate;
    }
  }
  levels.loudestSecondDbfs = dbfs(std::sqrt(loudest));
  return levels;
}

}  // namespace capture_report
