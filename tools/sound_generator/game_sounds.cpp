// The match's sounds, each from a few oscillators and envelopes.
#include "game_sounds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound_generator {
namespace {

// A brassy note: a saw through a filter that opens with the attack.
Samples brass(double midi, double seconds, double vibratoDepth) {
  Samples out = silence(seconds + 0.3);
  Phase phase;
  Phase detuned;
  Filter tone;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double wobble = vibratoDepth * smoothStep(t, 0.1, 0.4) * sine(6.0 * t);
    const double hz = noteHz(midi + wobble);
    const double raw = 0.5 * saw(phase.next(hz)) + 0.5 * saw(detuned.next(hz * 1.004));
    const double level = adsr(t, 0.02, 0.15, 0.7, 0.2, seconds);
    out[i] = static_cast<float>(level * tone.next(raw, 600.0 + 2600.0 * level).low);
  }
  return out;
}

}  // namespace

Samples win() {
  Samples out = silence(2.2);
  constexpr std::array<int, 4> kRise{72, 76, 79, 84};  // C5 E5 G5 C6
  for (std::size_t n = 0; n < kRise.size(); ++n)
    mix(out, brass(kRise[n], 0.12, 0.0), 0.11 * static_cast<double>(n), 0.6);
  for (int midi : {72, 76, 79, 84}) mix(out, brass(midi, 1.2, 0.25), 0.5, 0.35);
  // Sparkles over the held chord.
  Dice dice(7);
  for (int n = 0; n < 10; ++n) {
    Samples ping = silence(0.3);
    const double hz = dice.between(2000.0, 4200.0);
    Phase phase;
    for (std::size_t i = 0; i < ping.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      ping[i] = static_cast<float>(pluck(t, 0.002, 0.06) * sine(phase.next(hz)));
    }
    mix(out, ping, 0.55 + 0.12 * n, 0.12);
  }
  out.resize(static_cast<std::size_t>(samplesIn(2.2)));
  levelOut(out);
  fadeEnds(out);
  return out;
}

Samples lose() {
  Samples out = silence(2.6);
  // G4 F#4 F4, then E4 held and sliding down.
  constexpr std::array<int, 3> kSteps{67, 66, 65};
  for (std::size_t n = 0; n < kSteps.size(); ++n)
    mix(out, brass(kSteps[n], 0.38, 0.0), 0.45 * static_cast<double>(n), 0.6);
  Samples last = silence(1.3);
  Phase phase;
  Filter mute;
  for (std::size_t i = 0; i < last.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double midi = 64.0 - 1.5 * smoothStep(t, 0.3, 1.1) + 0.35 * sine(5.0 * t) * smoothStep(t, 0.1, 0.3);
    // The plunger mute: the filter opens and closes, "wah".
    const double wah = 500.0 + 1400.0 * (0.5 + 0.5 * sine(1.6 * t - 0.25));
    const double level = adsr(t, 0.03, 0.2, 0.8, 0.25, 1.0);
    last[i] = static_cast<float>(level * mute.next(saw(phase.next(noteHz(midi))), wah, 1.2).low);
  }
  mix(out, last, 1.35, 0.6);
  out.resize(static_cast<std::size_t>(samplesIn(2.6)));
  levelOut(out);
  fadeEnds(out);
  return out;
}

Samples click() {
  Samples out = silence(0.5);
  Phase tick;
  Phase bubble;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double pop = pluck(t, 0.001, 0.012) * sine(tick.next(1900.0 - 700.0 * std::min(t / 0.02, 1.0)));
    // A small rising blip after the tick, quickly gone.
    const double blip = pluck(t - 0.03, 0.003, 0.03) * sine(bubble.next(t < 0.03 ? 0.0 : 900.0 + 4000.0 * (t - 0.03)));
    out[i] = static_cast<float>(pop + 0.5 * blip);
  }
  levelOut(out);
  fadeEnds(out);
  return out;
}

Samples jump() {
  Samples out = silence(0.6);
  Phase phase;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // A spring: the pitch leaps up and wobbles as it settles.
    const double hz = 180.0 + 420.0 * smoothStep(t, 0.0, 0.12) + 90.0 * std::exp(-t / 0.2) * sine(14.0 * t);
    const double p = phase.next(hz);
    out[i] = static_cast<float>(pluck(t, 0.004, 0.16) * (0.7 * sine(p) + 0.3 * triangle(2.0 * p)));
  }
  levelOut(out);
  fadeEnds(out);
  return out;
}

}  // namespace sound_generator
