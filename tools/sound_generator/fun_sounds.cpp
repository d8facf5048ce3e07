// The fun acts' sounds. Each is built sample by sample from the building blocks; the dice seeds keep the
// noise the same every run.
#include "fun_sounds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound_generator {
namespace {

double at(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// A voice-like buzz through two formant filters (vowel resonances, in Hz).
class Vowel {
 public:
  double next(double source, double first, double second) {
    return one_.next(source, first, 4.0).band + 0.6 * two_.next(source, second, 5.0).band;
  }

 private:
  Filter one_;
  Filter two_;
};

}  // namespace

Samples zombie() {
  Samples out = silence(2.0);
  Dice dice(11);
  Phase phase;
  Vowel vowel;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    const double hz = 85.0 + 12.0 * sine(0.7 * t) - 18.0 * smoothStep(t, 1.2, 1.9);
    // The rasp: the voice flutters 25 times a second and carries breath.
    const double rasp = 0.65 + 0.35 * sine(25.0 * t);
    const double source = rasp * saw(phase.next(hz)) + 0.25 * dice.noise();
    // "uuuurrgh": from an "oo" opening to an "uh".
    const double first = 300.0 + 350.0 * smoothStep(t, 0.3, 1.0);
    const double second = 800.0 + 400.0 * smoothStep(t, 0.3, 1.0);
    out[i] = static_cast<float>(adsr(t, 0.15, 0.3, 0.8, 0.4, 1.5) * vowel.next(source, first, second));
  }
  return finished(out, 2.0);
}

Samples spiderman() {
  Samples out = silence(1.2);
  Dice dice(23);
  for (double start : {0.0, 0.5}) {
    Samples shot = silence(0.45);
    Filter sweep;
    Phase zip;
    for (std::size_t i = 0; i < shot.size(); ++i) {
      const double t = at(i);
      // "thw": a bright noise burst falling fast; "ip": a short squeak upward.
      const double cutoff = 300.0 + 6000.0 * std::exp(-t / 0.05);
      const double burst = pluck(t, 0.002, 0.07) * sweep.next(dice.noise(), cutoff, 3.0).band;
      const double squeak =
          pluck(t - 0.06, 0.005, 0.05) * sine(zip.next(t < 0.06 ? 0.0 : 1500.0 + 9000.0 * (t - 0.06)));
      shot[i] = static_cast<float>(burst + 0.35 * squeak);
    }
    mix(out, shot, start);
  }
  return finished(out, 1.2);
}

Samples skeleton() {
  Samples out = silence(1.6);
  Dice dice(31);
  // Xylophone bones, tumbling down the scale a little faster each time.
  constexpr std::array<int, 12> kBones{88, 84, 86, 81, 83, 79, 77, 79, 74, 76, 72, 67};
  double when = 0.0;
  for (std::size_t n = 0; n < kBones.size(); ++n) {
    Samples bone = silence(0.3);
    Phase phase;
    Phase overtone;
    const double hz = noteHz(kBones[n]) * dice.between(0.99, 1.01);
    for (std::size_t i = 0; i < bone.size(); ++i) {
      const double t = at(i);
      // A wooden bar: fundamental plus its fourth partial (about 3.9 times), both dying fast; a knock.
      const double bar = sine(phase.next(hz)) + 0.4 * sine(overtone.next(hz * 3.93)) * std::exp(-t / 0.015);
      bone[i] = static_cast<float>(pluck(t, 0.001, 0.06) * bar + pluck(t, 0.0005, 0.003) * dice.noise());
    }
    mix(out, bone, when, n == kBones.size() - 1 ? 1.0 : 0.7);
    when += 0.13 - 0.004 * static_cast<double>(n);
  }
  return finished(out, 1.6);
}

Samples velmo() {
  Samples out = silence(2.4);
  // Two bars of a funky bass riff, one note every sixteenth at 110 beats a minute; -1 rests.
  constexpr double kSixteenth = 60.0 / 110.0 / 4.0;
  constexpr std::array<int, 16> kRiff{40, -1, 52, 40, -1, 43, -1, 45, 40, -1, 52, -1, 50, 47, 45, 43};
  for (int repeat = 0; repeat < 2; ++repeat) {
    for (std::size_t n = 0; n < kRiff.size(); ++n) {
      if (kRiff[n] < 0) continue;
      Samples note = silence(0.25);
      Phase phase;
      Filter wah;
      for (std::size_t i = 0; i < note.size(); ++i) {
        const double t = at(i);
        // The filter sweeps up with each pluck: the "wow" of a funk bass.
        const double cutoff = 300.0 + 2500.0 * pluck(t, 0.02, 0.06);
        note[i] = static_cast<float>(pluck(t, 0.003, 0.1) *
                                     wah.next(saw(phase.next(noteHz(kRiff[n] + 12))), cutoff, 2.5).low);
      }
      mix(out, note, (static_cast<double>(repeat) * 16 + static_cast<double>(n)) * kSixteenth);
    }
  }
  // A hand clap on the second and fourth beats.
  Dice dice(41);
  for (int beat : {1, 3, 5, 7}) {
    Samples clap = silence(0.15);
    Filter body;
    for (std::size_t i = 0; i < clap.size(); ++i) {
      const double t = at(i);
      clap[i] = static_cast<float>(pluck(t, 0.001, 0.03) * body.next(dice.noise(), 1500.0, 1.0).band);
    }
    mix(out, clap, beat * 4 * kSixteenth, 0.8);
  }
  return finished(out, 2.4);
}

Samples superman() {
  Samples out = silence(2.5);
  Dice dice(53);
  // The whoosh of take-off under everything.
  Filter air;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    const double cutoff = 400.0 + 3000.0 * smoothStep(t, 0.0, 1.2) - 2500.0 * smoothStep(t, 1.5, 2.4);
    out[i] = static_cast<float>(0.5 * adsr(t, 0.6, 0.5, 0.6, 0.6, 1.8) * air.next(dice.noise(), cutoff, 1.5).band);
  }
  // The call: a short pickup, a fifth up, then the octave held with vibrato (C4 C4 G4 C5).
  constexpr std::array<std::array<double, 3>, 4> kCall{
      {{60, 0.0, 0.12}, {60, 0.16, 0.12}, {67, 0.32, 0.3}, {72, 0.7, 1.3}}};
  for (const auto& [midi, start, length] : kCall) {
    Samples note = silence(length + 0.3);
    Phase phase;
    Phase fifth;
    Filter tone;
    for (std::size_t i = 0; i < note.size(); ++i) {
      const double t = at(i);
      const double hz = noteHz(midi + 0.2 * smoothStep(t, 0.2, 0.5) * sine(5.5 * t));
      const double raw = saw(phase.next(hz)) + 0.4 * saw(fifth.next(hz * 1.5));
      const double level = adsr(t, 0.02, 0.1, 0.8, 0.25, length);
      note[i] = static_cast<float>(level * tone.next(raw, 800.0 + 2800.0 * level).low);
    }
    mix(out, note, start, 0.8);
  }
  return finished(out, 2.5);
}

Samples balloon() {
  Samples out = silence(1.8);
  Phase squeak;
  Dice dice(67);
  Filter breath;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    // Filling: a rubbery squeak climbing in jerks; then a light whistle drifting up and away.
    const double climb = 300.0 + 500.0 * t + 60.0 * sine(9.0 * t);
    const double filling = adsr(t, 0.05, 0.1, 0.9, 0.1, 0.9) * (0.6 + 0.4 * square(7.0 * t, 0.7));
    const double p = squeak.next(climb);
    const double rubber = filling * (0.7 * sine(p) + 0.3 * triangle(2.0 * p));
    const double whistleHz = 1400.0 + 900.0 * smoothStep(t, 0.9, 1.8) + 40.0 * sine(6.0 * t);
    const double whistle =
        smoothStep(t, 0.85, 1.0) * (1.0 - smoothStep(t, 1.4, 1.8)) * breath.next(dice.noise(), whistleHz, 12.0).band;
    out[i] = static_cast<float>(rubber + 1.2 * whistle);
  }
  return finished(out, 1.8);
}

Samples wingFly() {
  Samples out = silence(2.0);
  Dice dice(71);
  // Five wing beats, each a soft rush of air rising and falling.
  for (int beat = 0; beat < 5; ++beat) {
    Samples flap = silence(0.3);
    Filter air;
    for (std::size_t i = 0; i < flap.size(); ++i) {
      const double t = at(i);
      const double swell = std::sin(kPi * std::min(t / 0.28, 1.0));
      flap[i] = static_cast<float>(swell * swell * air.next(dice.noise(), 500.0 + 900.0 * swell, 1.0).band);
    }
    mix(out, flap, 0.28 * beat, 1.0);
  }
  // A two-note chirp on top.
  for (double start : {1.45, 1.62}) {
    Samples chirp = silence(0.12);
    Phase phase;
    for (std::size_t i = 0; i < chirp.size(); ++i) {
      const double t = at(i);
      chirp[i] =
          static_cast<float>(pluck(t, 0.005, 0.03) * sine(phase.next(3200.0 + 1500.0 * std::sin(kPi * t / 0.12))));
    }
    mix(out, chirp, start, 0.5);
  }
  return finished(out, 2.0);
}

Samples zorvelKast() {
  Samples out = silence(2.2);
  Dice dice(83);
  // The spell gathers: a rising chord of detuned sines.
  for (int voice = 0; voice < 4; ++voice) {
    Samples rise = silence(2.2);
    Phase phase;
    const double base = noteHz(57 + 7 * voice);
    for (std::size_t i = 0; i < rise.size(); ++i) {
      const double t = at(i);
      const double hz = base * std::pow(2.0, smoothStep(t, 0.0, 1.4)) * (1.0 + 0.004 * sine(4.0 * t + voice));
      rise[i] = static_cast<float>(adsr(t, 0.5, 0.5, 0.7, 0.6, 1.5) * sine(phase.next(hz)));
    }
    mix(out, rise, 0.0, 0.25);
  }
  // Sparkles thicken as it builds.
  for (int n = 0; n < 40; ++n) {
    Samples ping = silence(0.25);
    Phase phase;
    const double hz = dice.between(2500.0, 5500.0);
    for (std::size_t i = 0; i < ping.size(); ++i) {
      ping[i] = static_cast<float>(pluck(at(i), 0.002, 0.05) * sine(phase.next(hz)));
    }
    mix(out, ping, 1.7 * std::sqrt(dice.uniform()), 0.2);
  }
  return finished(out, 2.2);
}

Samples robatDance() {
  Samples out = silence(2.4);
  Dice dice(97);
  // Bleeps on a beat, stepping between robot "notes".
  constexpr std::array<int, 8> kBleeps{72, 79, 76, 84, 72, 67, 79, 91};
  for (std::size_t n = 0; n < kBleeps.size(); ++n) {
    Samples bleep = silence(0.16);
    Phase phase;
    Phase ring;
    for (std::size_t i = 0; i < bleep.size(); ++i) {
      const double t = at(i);
      // Ring modulation gives the metallic voice.
      const double tone = square(phase.next(noteHz(kBleeps[n])), 0.5) * sine(ring.next(noteHz(kBleeps[n]) * 1.41));
      bleep[i] = static_cast<float>(adsr(t, 0.003, 0.02, 0.6, 0.02, 0.12) * tone);
    }
    mix(out, bleep, 0.27 * static_cast<double>(n), 0.5);
  }
  // A servo whirring between the bleeps.
  for (double start : {0.12, 0.66, 1.2, 1.74}) {
    Samples whirr = silence(0.2);
    Phase phase;
    Filter grit;
    for (std::size_t i = 0; i < whirr.size(); ++i) {
      const double t = at(i);
      const double hz = 400.0 + 500.0 * std::sin(kPi * t / 0.2);
      whirr[i] =
          static_cast<float>(std::sin(kPi * t / 0.2) * grit.next(saw(phase.next(hz)) + 0.3 * dice.noise(), 2000.0).low);
    }
    mix(out, whirr, start, 0.35);
  }
  return finished(out, 2.4);
}

Samples fart() {
  Samples out = silence(1.4);
  Dice dice(101);
  Phase phase;
  Filter body;
  Filter puff;
  double wander = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    // The pitch wanders at random and sags; the buzz flutters and thins out at the end.
    wander += 0.002 * dice.noise();
    wander *= 0.9995;
    const double hz = (95.0 - 30.0 * smoothStep(t, 0.1, 0.9)) * (1.0 + 40.0 * wander) + 8.0 * sine(11.0 * t);
    const double buzz = square(phase.next(hz), 0.2 + 0.1 * sine(3.0 * t)) * (0.7 + 0.3 * sine(23.0 * t));
    const double level = adsr(t, 0.02, 0.2, 0.75, 0.15, 0.85);
    const double tone = body.next(buzz + 0.3 * dice.noise(), 450.0, 1.5).low;
    // "pfft": a breathy tail after the buzz.
    const double tail =
        smoothStep(t, 0.85, 0.95) * (1.0 - smoothStep(t, 1.0, 1.35)) * puff.next(dice.noise(), 1100.0, 1.2).band;
    out[i] = static_cast<float>(level * tone + 0.35 * tail);
  }
  return finished(out, 1.4);
}

Samples split() {
  Samples out = silence(1.2);
  Phase stretch;
  Filter soften;
  Phase upper;
  Phase lower;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    // A twang that stretches upward...
    const double twangHz = 220.0 * std::pow(2.0, smoothStep(t, 0.0, 0.35)) + 15.0 * sine(20.0 * t);
    const double p = stretch.next(twangHz);
    const double twang = (1.0 - smoothStep(t, 0.3, 0.42)) * adsr(t, 0.01, 0.05, 0.9, 0.05, 0.4) *
                         soften.next(0.6 * saw(p) + 0.4 * sine(p), 2500.0).low;
    // ...and, with a pop, becomes two tones running apart.
    const double apart = smoothStep(t, 0.38, 1.1);
    const double twins =
        smoothStep(t, 0.36, 0.4) * (1.0 - smoothStep(t, 0.9, 1.2)) *
        (sine(upper.next(440.0 * std::pow(2.0, apart))) + sine(lower.next(440.0 / std::pow(2.0, apart))));
    const double pop = pluck(t - 0.37, 0.001, 0.01) * sine(1200.0 * t);
    out[i] = static_cast<float>(twang + 0.4 * twins + 0.8 * pop);
  }
  return finished(out, 1.2);
}

Samples penguin() {
  Samples out = silence(1.3);
  // Three honks, the last one longer: "wak, wak, waaak".
  constexpr std::array<std::array<double, 3>, 3> kHonks{{{0.0, 0.16, 640.0}, {0.28, 0.16, 600.0}, {0.58, 0.5, 560.0}}};
  for (const auto& [start, length, hz] : kHonks) {
    Samples honk = silence(length + 0.1);
    Phase phase;
    Vowel vowel;
    for (std::size_t i = 0; i < honk.size(); ++i) {
      const double t = at(i);
      const double bend = hz * (1.0 + 0.15 * std::exp(-t / 0.03)) * (1.0 - 0.12 * smoothStep(t, 0.0, length));
      // "a" to "o" as the beak closes.
      const double first = 800.0 - 300.0 * smoothStep(t, 0.0, length);
      const double second = 1300.0 - 400.0 * smoothStep(t, 0.0, length);
      const double source = square(phase.next(bend * 0.5), 0.35);
      honk[i] = static_cast<float>(adsr(t, 0.01, 0.05, 0.8, 0.05, length) * vowel.next(source, first, second));
    }
    mix(out, honk, start);
  }
  return finished(out, 1.3);
}

Samples pee() {
  Samples out = silence(2.6);
  Dice dice(113);
  Filter stream;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    // A steady trickle: narrow noise around a slowly wavering pitch.
    const double centre = 2400.0 + 500.0 * sine(0.8 * t) + 300.0 * sine(3.1 * t);
    const double level = adsr(t, 0.1, 0.2, 0.8, 0.5, 2.0);
    out[i] = static_cast<float>(level * stream.next(dice.noise(), centre, 3.0).band);
  }
  // Bubbles: short sines gliding up, scattered through the trickle.
  for (int n = 0; n < 24; ++n) {
    Samples bubble = silence(0.06);
    Phase phase;
    const double hz = dice.between(600.0, 1400.0);
    for (std::size_t i = 0; i < bubble.size(); ++i) {
      const double t = at(i);
      bubble[i] = static_cast<float>(pluck(t, 0.002, 0.015) * sine(phase.next(hz * (1.0 + 8.0 * t))));
    }
    mix(out, bubble, dice.between(0.1, 2.2), 0.4);
  }
  return finished(out, 2.6);
}

Samples bootyShow() {
  Samples out = silence(2.6);
  // A wiggling bass: up and down a fourth, four times, every note with a little slide.
  constexpr double kStep = 0.3;
  for (int n = 0; n < 8; ++n) {
    const int midi = n % 2 == 0 ? 43 : 48;
    Samples note = silence(kStep + 0.05);
    Phase phase;
    Filter tone;
    for (std::size_t i = 0; i < note.size(); ++i) {
      const double t = at(i);
      const double hz = noteHz(midi - 2.0 * std::exp(-t / 0.03));
      note[i] = static_cast<float>(pluck(t, 0.005, 0.2) * tone.next(square(phase.next(hz), 0.4), 900.0, 1.5).low);
    }
    mix(out, note, kStep * n, 0.9);
  }
  // A slide whistle swooping up and down over it: the shake.
  Phase whistle;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    const double hz = 900.0 + 500.0 * sine(1.25 * t - 0.25) + 20.0 * sine(7.0 * t);
    const double level = smoothStep(t, 0.3, 0.5) * (1.0 - smoothStep(t, 2.2, 2.55));
    out[i] += static_cast<float>(0.25 * level * sine(whistle.next(hz)));
  }
  return finished(out, 2.6);
}

}  // namespace sound_generator
