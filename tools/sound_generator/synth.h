// The sound generator's building blocks: oscillators, envelopes, filters, a fixed-seed dice and mixing.
// Every sound is made of these, at 22050 samples per second, as floats from -1 to 1.
#pragma once

#include <cstdint>
#include <vector>

namespace sound_generator {

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

int samplesIn(double seconds);
Samples silence(double seconds);

// The frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midiNote);

// Waveforms of a phase in cycles (any real number; only its fraction counts).
double sine(double phase);
double square(double phase, double duty = 0.5);
double saw(double phase);
double triangle(double phase);

// A phase that follows a changing frequency, one sample at a time.
class Phase {
 public:
  // Advances by one sample at `hz` and returns the phase before the step.
  double next(double hz) {
    const double now = cycles_;
    cycles_ += hz / kSampleRate;
    cycles_ -= static_cast<double>(static_cast<std::int64_t>(cycles_));
    return now;
  }

 private:
  double cycles_ = 0.0;
};

// A fixed-seed sequence (SplitMix64): the same noise and choices on every run and machine.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  double uniform();                         // [0, 1)
  double between(double low, double high);  // [low, high)
  double noise() { return between(-1.0, 1.0); }

 private:
  std::uint64_t state_;
};

// 0 before t = 0, rising linearly over `attack`, then e^(-t/tau): a struck or plucked note.
double pluck(double t, double attack, double tau);
// Attack, decay to a sustain level, hold until `length`, release after it; seconds throughout.
double adsr(double t, double attack, double decay, double sustain, double release, double length);
// 0 to 1 over [from, to], with the ends held; smooth in between.
double smoothStep(double t, double from, double to);

// Chamberlin state-variable filter; cutoff and resonance may change every sample.
class Filter {
 public:
  struct Out {
    double low, band, high;
  };
  // `q` above about 0.5 rings; 0.7 is gentle.
  Out next(double input, double cutoffHz, double q = 0.7);

 private:
  double low_ = 0.0;
  double band_ = 0.0;
};

// Adds `sound` into `into` from `atSeconds` on, scaled by `gain`. With `wrap` the part past the end goes to
// the start, so a loop's tails run into its beginning; without it, `into` grows to fit.
void mix(Samples& into, const Samples& sound, double atSeconds, double gain = 1.0, bool wrap = false);
// Scales the whole sound so its loudest sample is `peak`.
void normalize(Samples& sound, double peak);
// Brings a one-shot sound to the loudness all of them share (an RMS of -15 dBFS), lowered where that
// would put its peak above -2 dBFS, so a sharp sound is never clipped to sound as loud as a long one.
void levelOut(Samples& sound);
// Short fades at both ends so a one-shot sound never starts or stops with a click.
void fadeEnds(Samples& sound, double seconds = 0.002);
// Finishes a one-shot: cut (or padded) to `seconds`, levelled out, faded at both ends.
Samples finished(Samples sound, double seconds);

}  // namespace sound_generator
