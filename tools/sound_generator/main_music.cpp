// The music's score and its instruments. Bars 1-8 state the tune over C G Am F twice; bars 9-16 answer it
// over F G Em Am F G C G, the last G leading back into the first bar.
#include "main_music.h"

#include <array>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sound_generator {
namespace {

constexpr double kBeatsPerMinute = 128.0;
constexpr double kEighth = 30.0 / kBeatsPerMinute;  // seconds
constexpr int kEighthsPerBar = 8;
constexpr int kBars = 16;
constexpr double kBar = kEighth * kEighthsPerBar;

struct Note {
  int midi;  // -1: a rest
  int eighths;
};

// "C5:2 E5:1 -:2": note name (with # or b) and octave, colon, length in eighths; "-" is a rest.
std::vector<Note> parseNotes(const std::string& text) {
  static constexpr std::array<int, 7> kSemitones{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  std::vector<Note> notes;
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    const auto colon = word.find(':');
    const int eighths = std::stoi(word.substr(colon + 1));
    if (word[0] == '-') {
      notes.push_back({-1, eighths});
      continue;
    }
    int semitone = kSemitones[static_cast<std::size_t>(word[0] - 'A')];
    std::size_t at = 1;
    if (word[at] == '#') semitone += 1, ++at;
    if (word[at] == 'b') semitone -= 1, ++at;
    const int octave = word[at] - '0';
    notes.push_back({12 * (octave + 1) + semitone, eighths});
  }
  return notes;
}

// Eight eighths per bar, bar after bar.
const char* const kMelody =
    "C5:1 E5:1 G5:2 E5:1 G5:1 C6:2 "
    "B5:2 A5:1 G5:1 D5:4 "
    "C6:2 B5:1 A5:1 E5:2 A5:2 "
    "A5:1 G5:1 F5:2 C5:2 -:2 "
    "E5:1 G5:1 C6:2 D6:1 C6:1 G5:2 "
    "B5:2 D6:2 G5:4 "
    "A5:1 B5:1 C6:2 E6:2 C6:2 "
    "A5:2 G5:2 F5:2 G5:2 "
    "F5:2 A5:2 C6:3 A5:1 "
    "B5:2 D6:2 B5:2 G5:2 "
    "G5:1 B5:1 E6:2 D6:2 B5:2 "
    "C6:3 B5:1 A5:4 "
    "A5:1 C6:1 F6:2 E6:1 D6:1 C6:2 "
    "D6:2 B5:2 G5:2 B5:2 "
    "C6:2 G5:1 E5:1 G5:2 C6:2 "
    "D6:3 B5:1 G5:2 -:2";

struct Chord {
  int root;                  // the bass note
  std::array<int, 3> tones;  // the off-beat chord, around middle C
};

constexpr Chord kC{48, {60, 64, 67}};
constexpr Chord kG{43, {59, 62, 67}};
constexpr Chord kAm{45, {60, 64, 69}};
constexpr Chord kF{41, {60, 65, 69}};
constexpr Chord kEm{40, {59, 64, 67}};
constexpr std::array<Chord, kBars> kChords{kC, kG, kAm, kF, kC, kG, kAm, kF, kF, kG, kEm, kAm, kF, kG, kC, kG};

// A soft square-and-triangle pluck whose brightness fades, with a little vibrato once the note has sounded.
Samples lead(int midi, double seconds) {
  Samples out = silence(seconds + 0.6);
  Phase phase;
  Filter tone;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double vibrato = 0.12 * smoothStep(t, 0.12, 0.3) * sine(5.5 * t);
    const double p = phase.next(noteHz(midi + vibrato));
    const double raw = 0.55 * square(p, 0.3) + 0.45 * triangle(p);
    const double bright = 900.0 + 3200.0 * std::exp(-t / 0.12);
    const double level = pluck(t, 0.006, 0.35) * (t > seconds ? std::exp(-(t - seconds) / 0.06) : 1.0);
    out[i] = static_cast<float>(level * tone.next(raw, bright).low);
  }
  return out;
}

// A round bass pluck, damped at the end of its note.
Samples bass(int midi, double seconds) {
  Samples out = silence(seconds + 0.1);
  Phase phase;
  Filter tone;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double p = phase.next(noteHz(midi));
    const double raw = 0.8 * triangle(p) + 0.2 * square(p);
    const double level = pluck(t, 0.004, 0.4) * (t > seconds ? std::exp(-(t - seconds) / 0.015) : 1.0);
    out[i] = static_cast<float>(level * tone.next(raw, 700.0).low);
  }
  return out;
}

// A bell an octave above the tune in the answering half.
Samples bell(int midi) {
  Samples out = silence(0.8);
  Phase phase;
  Phase overtone;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = noteHz(midi + 12);
    out[i] = static_cast<float>(pluck(t, 0.002, 0.25) * (sine(phase.next(hz)) + 0.3 * sine(overtone.next(hz * 3.0))));
  }
  return out;
}

Samples stab(const Chord& chord) {
  Samples out = silence(0.25);
  std::array<Phase, 3> phases;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double sum = 0.0;
    for (std::size_t n = 0; n < 3; ++n) sum += triangle(phases[n].next(noteHz(chord.tones[n])));
    out[i] = static_cast<float>(pluck(t, 0.004, 0.07) * sum / 3.0);
  }
  return out;
}

// Drum hits start over 2 ms, so none clicks.
Samples kick() {
  Samples out = silence(0.3);
  Phase phase;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = 48.0 + 120.0 * std::exp(-t / 0.03);
    out[i] = static_cast<float>(pluck(t, 0.002, 0.12) * sine(phase.next(hz)));
  }
  return out;
}

Samples snare(Dice& dice) {
  Samples out = silence(0.25);
  Phase body;
  Filter rattle;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double noise = rattle.next(dice.noise(), 2200.0, 0.8).band;
    out[i] =
        static_cast<float>(pluck(t, 0.002, 0.07) * 1.6 * noise + pluck(t, 0.002, 0.04) * 0.5 * sine(body.next(190.0)));
  }
  return out;
}

Samples hat(Dice& dice) {
  Samples out = silence(0.08);
  Filter hiss;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>(pluck(t, 0.002, 0.018) * hiss.next(dice.noise(), 6500.0).high);
  }
  return out;
}

}  // namespace

Samples mainMusic() {
  Samples music = silence(kBar * kBars);
  Dice dice(128);

  const std::vector<Note> melody = parseNotes(kMelody);
  int eighths = 0;
  for (const Note& note : melody) eighths += note.eighths;
  if (eighths != kBars * kEighthsPerBar) throw std::logic_error("the melody does not fill the sixteen bars");

  double at = 0.0;
  for (const Note& note : melody) {
    const double length = note.eighths * kEighth;
    if (note.midi >= 0) {
      mix(music, lead(note.midi, length * 0.92), at, 0.30, true);
      if (at >= kBar * 8) mix(music, bell(note.midi), at, 0.07, true);
    }
    at += length;
  }

  // Per bar, in eighths: the bass's note offsets from the root, -1 for none.
  constexpr std::array<int, kEighthsPerBar> kBassLine{0, -1, 12, 0, 7, -1, 12, 7};
  constexpr std::array<int, kEighthsPerBar> kBassLengths{2, 0, 1, 1, 2, 0, 1, 1};
  for (int bar = 0; bar < kBars; ++bar) {
    const double start = bar * kBar;
    const Chord& chord = kChords[static_cast<std::size_t>(bar)];
    for (int e = 0; e < kEighthsPerBar; ++e) {
      const double when = start + e * kEighth;
      if (kBassLine[e] >= 0)
        mix(music, bass(chord.root + kBassLine[e], kBassLengths[e] * kEighth * 0.9), when, 0.42, true);
      if (e % 2 == 1) mix(music, stab(chord), when, 0.13, true);
      mix(music, hat(dice), when, e % 2 == 1 ? 0.09 : 0.05, true);
      if (e == 0 || e == 3 || e == 4) mix(music, kick(), when, 0.55, true);
      if (e == 2 || e == 6) mix(music, snare(dice), when, 0.22, true);
    }
    // A roll into the next phrase at the end of each half.
    if (bar == 7 || bar == 15) {
      for (int s = 0; s < 3; ++s)
        mix(music, snare(dice), start + 7 * kEighth + s * kEighth / 3.0, 0.12 + 0.04 * s, true);
    }
  }
  normalize(music, 0.85);
  return music;
}

}  // namespace sound_generator
