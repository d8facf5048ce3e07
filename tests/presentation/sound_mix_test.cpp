// The mix the sound table plays: over the music, every sound alone and the sounds that come together in a
// match stay below full scale on a stereo output, where OpenAL Soft sends each centred mono source to both
// sides at -3 dB (measured in scripts/record-sound's capture). The bound is safe against the music: its
// loudest sample is taken to fall on the sounds' loudest moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "presentation/audio_manager.h"
#include "support/table_sounds.h"
#include "support/test_world.h"
#include "vocabulary/sound_names.h"

namespace {

namespace names = presentation::sound_names;

constexpr double kCentred = 0.70710678;  // a centred mono source on each side of a stereo output
constexpr double kFullScale = 1.0;
constexpr double kSampleRate = 22050.0;  // the clips' rate, the grid the sums are taken on
// The music's volume while a win or lose sting plays (the match director lowers it to this).
constexpr float kMusicUnderASting = 0.2f;

class SoundMix : public testing_support::WorldTest {
 protected:
  struct Played {
    const presentation::Sound* sound;
    double at;  // seconds after the first
  };

  const presentation::Sound& entry(const std::string& name) { return sounds.entry(name); }

  static double peakOf(const engine::AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32768.0;
  }

  // The source's output at `seconds` after it started, as a share of full scale before its volume: the
  // larger of the two clip samples around the resampled position, so no interpolation can exceed it.
  static double envelopeAt(const presentation::Sound& sound, double seconds) {
    const engine::AudioClip& clip = *sound.clip;
    const double position = seconds * clip.sampleRate * sound.pitch;
    if (position < 0.0) return 0.0;
    const auto index = static_cast<std::size_t>(position);
    if (index >= clip.samples.size()) return 0.0;
    const std::size_t next = std::min(index + 1, clip.samples.size() - 1);
    return std::max(std::abs(clip.samples[index]), std::abs(clip.samples[next])) / 32768.0;
  }

  // The loudest the mix of these sounds can be on one side of the output, with the music at `music`.
  double loudest(const std::vector<Played>& played, float music) {
    double end = 0.0;
    for (const Played& p : played) end = std::max(end, p.at + p.sound->clip->length() / p.sound->pitch);
    double sounds = 0.0;
    for (double t = 0.0; t < end; t += 1.0 / kSampleRate) {
      double sum = 0.0;
      for (const Played& p : played) sum += p.sound->volume * envelopeAt(*p.sound, t - p.at);
      sounds = std::max(sounds, sum);
    }
    return kCentred * (music * peakOf(*entry("Main Music").clip) + sounds);
  }

  // The loudest over every start of `later` (with its sounds together) from `from` to `to` seconds after
  // `first`, in steps of 5 ms.
  double loudestOverStarts(const std::vector<std::string>& first, const std::vector<std::string>& later, double from,
                           double to) {
    double worst = 0.0;
    for (double offset = from; offset <= to + 1e-9; offset += 0.005) {
      std::vector<Played> played;
      for (const std::string& name : first) played.push_back({&entry(name), 0.0});
      for (const std::string& name : later) played.push_back({&entry(name), offset});
      worst = std::max(worst, loudest(played, musicVolume()));
    }
    return worst;
  }

  float musicVolume() { return entry("Main Music").volume; }

  testing_support::TableSounds sounds{world};
};

TEST_F(SoundMix, EverySoundOverTheMusicStaysBelowFullScale) {
  for (const presentation::Sound& sound : world.findObjectOfType<presentation::AudioManager>()->sounds) {
    if (sound.loop) continue;
    ASSERT_NE(sound.clip, nullptr) << sound.name;
    const bool sting = sound.name == "Win" || sound.name == "Lose";
    const double peak = loudest({{&sound, 0.0}}, sting ? kMusicUnderASting : musicVolume());
    EXPECT_LT(peak, kFullScale) << sound.name << " over the music peaks at " << peak;
  }
}

struct Together {
  const char* name;
  std::vector<std::string> first;
  std::vector<std::string> later;  // starting together, `from` to `to` seconds after the first
  double from, to;
};

void PrintTo(const Together& c, std::ostream* out) { *out << c.name; }

class SoundsTogether : public SoundMix, public testing::WithParamInterface<Together> {};

TEST_P(SoundsTogether, StayBelowFullScaleOverTheMusic) {
  const Together& c = GetParam();
  const double peak = loudestOverStarts(c.first, c.later, c.from, c.to);
  EXPECT_LT(peak, kFullScale) << c.name << " peaks at " << peak;
}

INSTANTIATE_TEST_SUITE_P(
    InAMatch, SoundsTogether,
    testing::Values(
        // A clean landing hands the turn over and launches the other jumper in the same frame.
        Together{"ALandingAndTheTakeOffItLaunches", {names::kLand, "Jump"}, {}, 0.0, 0.0},
        // A badge at a move's end, and the next move starting in the moment after (the AI's come together too).
        Together{"ABadgeAndTheNextMove", {names::comboSound(6)}, {names::kMove}, 0.0, 0.6},
        Together{"TheAIsBadgeAndItsNextMove", {names::aiComboSound(0)}, {names::kAIMove}, 0.0, 1.2},
        // A move that breaks a ring, or a ring group passed, before the landing and the other's take-off: 0.27
        // to 0.97 s before it over 120 headless matches of every autoplayer.
        Together{"ARingBrokenThenALanding", {names::kRingBreak, names::kMove}, {names::kLand, "Jump"}, 0.25, 1.0},
        Together{"ARingPassedThenALanding", {names::kRingPass}, {names::kLand, "Jump"}, 0.25, 1.0},
        // A tick can fall on anything: on a landing and take-off, or on a badge and a move.
        Together{"ATickOnALanding", {names::kLand, "Jump"}, {names::kTick}, 0.0, 0.6},
        Together{"ATickOnABadge", {names::comboSound(3), names::kMove}, {names::kTick}, 0.0, 0.6},
        // The crash, and the sting that waits 0.6 s for it (taken here over the music before it is lowered).
        Together{"ACrashAndTheLoseSting", {names::kCrash}, {"Lose"}, 0.6, 0.6},
        Together{"ACrashAndTheWinSting", {names::kCrash}, {"Win"}, 0.6, 0.6},
        // A hit on the saw: the whirr stops at the contact, the clang may fall on a tick.
        Together{"ASawHitOnATick", {names::kSawHit}, {names::kTick}, 0.0, 1.0}),
    [](const testing::TestParamInfo<Together>& info) { return std::string(info.param.name); });

}  // namespace
