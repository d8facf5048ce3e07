// The correlation search.
#include "sound_finder.h"

#include <algorithm>
#include <cmath>

namespace capture_report {
namespace {

constexpr int kWorkingRate = 11025;

}  // namespace

SoundFinder::SoundFinder(const Capture& capture) {
  // Each working sample is the mean of a block of the recording's, which also keeps what lies above the
  // working rate from folding back into it.
  const int block = std::max(1, static_cast<int>(std::lround(static_cast<double>(capture.sampleRate) / kWorkingRate)));
  rate_ = capture.sampleRate / block;
  samples_.resize(capture.mono.size() / static_cast<std::size_t>(block));
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    float sum = 0.0f;
    for (int k = 0; k < block; ++k)
      sum += capture.mono[i * static_cast<std::size_t>(block) + static_cast<std::size_t>(k)];
    samples_[i] = sum / static_cast<float>(block);
  }
  squares_.assign(samples_.size() + 1, 0.0);
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    squares_[i + 1] = squares_[i] + static_cast<double>(samples_[i]) * samples_[i];
  }
}

std::vector<float> SoundFinder::opening(const engine::AudioClip& clip, double pitch) const {
  // The clip as the device plays it at `pitch`, at the working rate: each sample the mean of the clip's
  // samples it covers. Stereo clips are not the game's; their first channel stands for them.
  const double step = clip.sampleRate * pitch / rate_;
  const double clipFrames = static_cast<double>(clip.frames());
  const std::size_t length = static_cast<std::size_t>(std::min(kOpeningSeconds * rate_, std::floor(clipFrames / step)));
  std::vector<float> out(length, 0.0f);
  const auto channels = static_cast<std::size_t>(clip.channels);
  for (std::size_t k = 0; k < length; ++k) {
    const auto from = static_cast<std::size_t>(static_cast<double>(k) * step);
    const auto to = std::max(from + 1, static_cast<std::size_t>(static_cast<double>(k + 1) * step));
    float sum = 0.0f;
    for (std::size_t i = from; i < to && i < static_cast<std::size_t>(clip.frames()); ++i) {
      sum += static_cast<float>(clip.samples[i * channels]) / 32768.0f;
    }
    out[k] = sum / static_cast<float>(to - from);
  }
  return out;
}

Found SoundFinder::find(const engine::AudioClip& clip, double pitch, double expected, double window) const {
  const std::vector<float> shape = opening(clip, pitch);
  Found best;
  if (shape.empty() || samples_.size() <= shape.size()) return best;
  double shapeEnergy = 0.0;
  for (float s : shape) shapeEnergy += static_cast<double>(s) * s;
  if (shapeEnergy <= 0.0) return best;
  const long last = static_cast<long>(samples_.size() - shape.size());
  const long from = std::clamp(static_cast<long>(std::floor((expected - window) * rate_)), 0L, last);
  const long to = std::clamp(static_cast<long>(std::ceil((expected + window) * rate_)), 0L, last);
  for (long lag = from; lag <= to; ++lag) {
    const auto start = static_cast<std::size_t>(lag);
    const double energy = squares_[start + shape.size()] - squares_[start];
    if (energy <= 0.0) continue;
    double dot = 0.0;
    for (std::size_t k = 0; k < shape.size(); ++k) dot += static_cast<double>(samples_[start + k]) * shape[k];
    const double match = dot / std::sqrt(shapeEnergy * energy);
    if (match > best.match) best = {static_cast<double>(lag) / rate_, match};
  }
  return best;
}

}  // namespace capture_report
