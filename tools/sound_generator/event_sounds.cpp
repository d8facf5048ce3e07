// The match's event sounds, built sample by sample from the building blocks; the dice seeds keep the noise
// the same every run. The ones heard every few seconds (landing, move, badge) start softly and stay low or
// short, so they do not tire the ear; the rare ones (crash, saw hit, ring break) may be sharp.
#include "event_sounds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound_generator {
namespace {

double at(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// A short resonant knock of noise at `hz`: a splinter, a glass shard, the click of a tooth.
Samples knock(Dice& dice, double hz, double tau, double q) {
  Samples out = silence(6.0 * tau + 0.005);
  Filter ring;
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<float>(pluck(at(i), 0.0005, tau) * ring.next(dice.noise(), hz, q).band);
  }
  return out;
}

}  // namespace

Samples crash() {
  Samples out = silence(1.4);
  Dice dice(101);
  // The plank cracks three times as it gives way, each crack a little later and softer.
  constexpr std::array<double, 3> kCracks{0.0, 0.035, 0.09};
  for (std::size_t n = 0; n < kCracks.size(); ++n) {
    Samples crack = silence(0.12);
    Filter tone;
    for (std::size_t i = 0; i < crack.size(); ++i) {
      crack[i] = static_cast<float>(pluck(at(i), 0.0008, 0.018) * tone.next(dice.noise(), 2400.0, 0.8).band);
    }
    mix(out, crack, kCracks[n], 1.6 / static_cast<double>(n + 1));
  }
  // The body's thud on the ground, dropping in pitch.
  Phase thud;
  Filter rumble;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    const double hz = 45.0 + 70.0 * std::exp(-t / 0.08);
    const double body = pluck(t - 0.01, 0.003, 0.16) * sine(thud.next(hz));
    const double dust = pluck(t - 0.01, 0.01, 0.3) * rumble.next(dice.noise(), 320.0).low;
    out[i] += static_cast<float>(0.9 * body + 0.8 * dust);
  }
  // Splinters fall, thick at first and thinning out.
  for (int n = 0; n < 45; ++n) {
    const double when = 0.05 + 1.05 * std::pow(dice.uniform(), 2.0);
    // One throw of the dice per line: the order of a call's arguments is the compiler's to choose.
    const double loud = 0.7 * (1.0 - when / 1.2) * dice.between(0.4, 1.0);
    const double hz = dice.between(700.0, 3200.0);
    const double tau = dice.between(0.006, 0.016);
    mix(out, knock(dice, hz, tau, 3.0), when, loud);
  }
  return finished(out, 1.4);
}

Samples land() {
  Samples out = silence(0.35);
  Dice dice(103);
  Phase phase;
  Filter soft;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    // A low, round body with only a breath of noise on top: felt more than heard.
    const double hz = 80.0 + 70.0 * std::exp(-t / 0.025);
    const double body = pluck(t, 0.004, 0.055) * sine(phase.next(hz));
    const double scuff = pluck(t, 0.002, 0.02) * soft.next(dice.noise(), 700.0).low;
    out[i] = static_cast<float>(body + 0.5 * scuff);
  }
  return finished(out, 0.35);
}

Samples move() {
  Samples out = silence(0.45);
  Dice dice(107);
  Filter air;
  Filter soft;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    // The swish opens and closes with the arc of the limbs; no hard edge at its start, and no hiss above
    // the band that carries it.
    const double arc = std::sin(kPi * std::min(t / 0.4, 1.0));
    const double cutoff = 600.0 + 1600.0 * arc;
    const double swish = air.next(dice.noise(), cutoff, 2.5).band;
    out[i] = static_cast<float>(arc * arc * soft.next(swish, 3000.0).low);
  }
  return finished(out, 0.45);
}

Samples combo() {
  Samples out = silence(0.6);
  Phase fundamental;
  Phase fourth;
  const double hz = noteHz(84);  // C6, over the music's tune
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    // A mallet bar: the fourth partial gives the strike, the fundamental rings on.
    const double bar = pluck(t, 0.002, 0.16) * sine(fundamental.next(hz));
    const double strike = pluck(t, 0.001, 0.03) * sine(fourth.next(4.0 * hz));
    out[i] = static_cast<float>(bar + 0.35 * strike);
  }
  return finished(out, 0.6);
}

Samples ringPass() {
  Samples out = silence(0.9);
  Phase low;
  Phase high;
  Phase shimmer;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    // E6 and B6 struck together, and a trembling rise through them as the jumper goes through.
    const double ding = pluck(t, 0.003, 0.25) * (sine(low.next(noteHz(88))) + 0.7 * sine(high.next(noteHz(95))));
    const double rise = 1500.0 + 2000.0 * smoothStep(t, 0.0, 0.3);
    const double tremble = 0.5 + 0.5 * sine(18.0 * t);
    const double sparkle = pluck(t, 0.02, 0.15) * tremble * sine(shimmer.next(rise));
    out[i] = static_cast<float>(ding + 0.35 * sparkle);
  }
  return finished(out, 0.9);
}

Samples ringBreak() {
  Samples out = silence(1.0);
  Dice dice(109);
  Filter hiss;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    out[i] = static_cast<float>(pluck(t, 0.001, 0.03) * hiss.next(dice.noise(), 4500.0, 0.7).high);
  }
  // Shards ring out, most of them in the first moment.
  for (int n = 0; n < 36; ++n) {
    const double when = 0.6 * std::pow(dice.uniform(), 2.0);
    const double loud = (1.0 - when) * dice.between(0.3, 0.9);
    const double hz = dice.between(2500.0, 6000.0);
    const double tau = dice.between(0.03, 0.09);
    mix(out, knock(dice, hz, tau, 12.0), when, loud);
  }
  return finished(out, 1.0);
}

Samples sawWhirr() {
  // As long as the slowest approach seen (6.1 s of real time from being seen to the contact, which stops it).
  constexpr double kLength = 6.5;
  Samples out = silence(kLength);
  Dice dice(113);
  Phase blade;
  Phase teeth;
  Filter body;
  Filter sing;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    // Coming closer, the blade's note and its teeth climb and the buzz swells.
    const double closer = smoothStep(t, 0.0, 3.0);
    const double hz = 95.0 + 35.0 * closer;
    // The teeth bite as a rounded pulse and the whole buzz is then darkened, so the whirr stays a hum
    // under the music rather than a hiss over it.
    const double bite = 0.6 + 0.4 * std::pow(0.5 + 0.5 * sine(teeth.next(48.0 + 16.0 * closer)), 3.0);
    const double metal = sing.next(dice.noise(), 2100.0 + 400.0 * closer, 2.5).band;
    const double buzz = body.next(bite * (saw(blade.next(hz)) + 0.3 * metal), 1400.0 + 900.0 * closer).low;
    const double level = smoothStep(t, 0.0, 0.6) * (0.5 + 0.5 * closer) * (1.0 - smoothStep(t, kLength - 0.5, kLength));
    out[i] = static_cast<float>(level * buzz);
  }
  return finished(out, kLength);
}

Samples sawHit() {
  Samples out = silence(1.1);
  Dice dice(127);
  // The board's metal rings at partials that are not a chord: struck metal, not a note.
  struct Partial {
    double hz, tau, level;
  };
  constexpr std::array<Partial, 5> kMetal{
      {{420.0, 0.5, 1.0}, {1130.0, 0.3, 0.7}, {1780.0, 0.25, 0.5}, {2570.0, 0.15, 0.4}, {3410.0, 0.1, 0.3}}};
  std::array<Phase, kMetal.size()> phases;
  Filter grind;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    double clang = 0.0;
    for (std::size_t n = 0; n < kMetal.size(); ++n) {
      clang += kMetal[n].level * pluck(t, 0.001, kMetal[n].tau) * sine(phases[n].next(kMetal[n].hz));
    }
    // The teeth bite 70 times a second as the screech falls away.
    const double teeth = 0.55 + 0.45 * sine(70.0 * t);
    const double screech = pluck(t, 0.01, 0.25) * teeth * grind.next(dice.noise(), 3200.0 - 1000.0 * t, 6.0).band;
    const double impact = pluck(t, 0.0005, 0.006) * dice.noise();
    out[i] = static_cast<float>(clang + 0.8 * screech + impact);
  }
  return finished(out, 1.1);
}

Samples tick() {
  Samples out = silence(0.25);
  Dice dice(131);
  Phase block;
  Phase overtone;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Struck just after the clip's fade-in, so the knock keeps its edge.
    const double t = at(i) - 0.003;
    // A hollow woodblock: dry enough that five in a row stay five, not a rattle.
    const double knockTone = pluck(t, 0.0005, 0.018) * sine(block.next(1250.0));
    const double edge = pluck(t, 0.0005, 0.008) * sine(overtone.next(2650.0));
    const double click = pluck(t, 0.0002, 0.002) * dice.noise();
    out[i] = static_cast<float>(knockTone + 0.5 * edge + 0.3 * click);
  }
  return finished(out, 0.25);
}

}  // namespace sound_generator
