// The building blocks' arithmetic.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace sound_generator {

// Rounds to the nearest sample: 0.002 s is 44.1 samples and becomes 44.
int samplesIn(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

Samples silence(double seconds) { return Samples(static_cast<std::size_t>(samplesIn(seconds)), 0.0f); }

double noteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

double sine(double phase) { return std::sin(2.0 * kPi * phase); }

// Subtracting the floor leaves a fraction in [0, 1) for negative phases too; a duty of 0.3 holds
// +1 for the first 30% of the cycle.
double square(double phase, double duty) { return phase - std::floor(phase) < duty ? 1.0 : -1.0; }

double saw(double phase) { return 2.0 * (phase - std::floor(phase)) - 1.0; }

// Starts a cycle at -1, peaks at +1 halfway and falls back.
double triangle(double phase) { return 1.0 - 4.0 * std::abs(phase - std::floor(phase) - 0.5); }

std::uint64_t Dice::next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The top 53 bits over 2^53: each value fits a double exactly, and 1.0 cannot come out.
double Dice::uniform() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }

double Dice::between(double low, double high) { return low + (high - low) * uniform(); }

double pluck(double t, double attack, double tau) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

double adsr(double t, double attack, double decay, double sustain, double release, double length) {
  if (t < 0.0) return 0.0;
  double level;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
  } else {
    level = sustain;
  }
  // Scales whatever level the note has reached, so one that ends during its decay fades without a
  // jump. With a sustain of 0.7, length 0.12 and release 0.2, the level at 0.22 s is 0.7 * 0.5 =
  // 0.35.
  if (t > length) level *= std::max(0.0, 1.0 - (t - length) / release);
  return level;
}

double smoothStep(double t, double from, double to) {
  // `from` and `to` must differ, since their distance is the divisor.
  const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
  return x * x * (3.0 - 2.0 * x);
}

Filter::Out Filter::next(double input, double cutoffHz, double q) {
  // Two passes per sample keep the filter stable up to about a third of the sample rate.
  const double f = 2.0 * std::sin(kPi * std::min(cutoffHz, kSampleRate / 3.0) / (2.0 * kSampleRate));
  const double damping = 1.0 / std::max(q, 0.5);
  double high = 0.0;
  for (int pass = 0; pass < 2; ++pass) {
    // The order matters: low takes the band of the previous pass, high the new low, and band the
    // new high. Both carry over to the next sample, so each voice needs its own Filter.
    low_ += f * band_;
    high = input - low_ - damping * band_;
    band_ += f * high;
  }
  return {low_, band_, high};
}

void mix(Samples& into, const Samples& sound, double atSeconds, double gain, bool wrap) {
  const std::size_t start = static_cast<std::size_t>(samplesIn(atSeconds));
  if (!wrap && into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0f);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // The modulo lets a sound longer than the loop go round more than once; wrapping needs a
    // non-empty `into`.
    const std::size_t at = wrap ? (start + i) % into.size() : start + i;
    into[at] += static_cast<float>(gain * sound[i]);
  }
}

void normalize(Samples& sound, double peak) {
  float loudest = 0.0f;
  for (float s : sound) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0.0f) return;
  const float scale = static_cast<float>(peak / loudest);
  for (float& s : sound) s *= scale;
}

void levelOut(Samples& sound) {
  constexpr double kTargetRms = 0.178;  // -15 dBFS
  constexpr double kMaxPeak = 0.794;    // -2 dBFS
  double squares = 0.0;
  float loudest = 0.0f;
  for (float s : sound) {
    squares += static_cast<double>(s) * s;
    loudest = std::max(loudest, std::abs(s));
  }
  // Silence stays silent, and an empty sound leaves here before the division by its size.
  if (loudest <= 0.0f) return;
  const double rms = std::sqrt(squares / static_cast<double>(sound.size()));
  // The smaller gain wins. An RMS of 0.1 with a peak of 0.5 asks for 1.78 but gets 1.588, which
  // puts the peak at 0.794.
  const double scale = std::min(kTargetRms / rms, kMaxPeak / loudest);
  for (float& s : sound) s = static_cast<float>(s * scale);
}

void fadeEnds(Samples& sound, double seconds) {
  // At most half the sound, so the two fades never overlap.
  const std::size_t n = std::min(sound.size() / 2, static_cast<std::size_t>(samplesIn(seconds)));
  for (std::size_t i = 0; i < n; ++i) {
    const float level = static_cast<float>(i) / static_cast<float>(n);
    sound[i] *= level;
    sound[sound.size() - 1 - i] *= level;
  }
}

Samples finished(Samples sound, double seconds) {
  // Cutting comes first, so the level is measured on what remains and the fade lands on the new
  // end.
  sound.resize(static_cast<std::size_t>(samplesIn(seconds)), 0.0f);
  levelOut(sound);
  fadeEnds(sound);
  return sound;
}

}  // namespace sound_generator
