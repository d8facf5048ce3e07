// The capture report's reading of a recording: the sound lines of a log, the levels of a mix, and finding a
// clip where it was played under other sound, at its pitch, and not where it was not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "capture.h"
#include "engine/audio/audio_clip.h"
#include "sound_finder.h"
#include "sound_log.h"
#include "support/scratch_folder.h"

namespace {

using namespace capture_report;

TEST(SoundLog, ReadsPlaysAndStopsOnTheMachinesClockAndPassesOverEveryOtherLine) {
  const std::string log =
      "Level 6 is ready: the opponent is Jennifer\n"
      "sound \"Main Music\" (clip \"Main Music\", pitch 1.0000, volume 0.500) at 0.033 s (clock 0.000 s)\n"
      "Level: 6\n"
      "sound \"AI Combo 3\" (clip \"Combo\", pitch 0.5946, volume 0.250) at 12.000 s (clock 12.500 s)\n"
      "sound \"Saw Whirr\" stopped at 31.000 s (clock 31.250 s)\n"
      "sound \"Broken\" (clip \"Broken\", pitch one, volume 1) at 2 s (clock 2 s)\n";
  const std::vector<LoggedSound> sounds = readSoundLog(log);
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_EQ(sounds[0].name, "Main Music");
  EXPECT_DOUBLE_EQ(sounds[0].volume, 0.5);
  EXPECT_EQ(sounds[1].name, "AI Combo 3");
  EXPECT_EQ(sounds[1].clip, "Combo");
  EXPECT_DOUBLE_EQ(sounds[1].pitch, 0.5946);
  EXPECT_DOUBLE_EQ(sounds[1].at, 12.5);
  EXPECT_FALSE(sounds[1].stop);
  EXPECT_EQ(sounds[2].name, "Saw Whirr");
  EXPECT_TRUE(sounds[2].stop);
  EXPECT_DOUBLE_EQ(sounds[2].at, 31.25);
}

constexpr int kClipRate = 22050;
constexpr int kCaptureRate = 44100;

// A clip of `seconds`: a chirp rising from 300 to 2300 Hz that fades, a sound unlike the bed below.
engine::AudioClip chirp(double seconds) {
  engine::AudioClip clip;
  clip.name = "Chirp";
  clip.sampleRate = kClipRate;
  clip.channels = 1;
  double phase = 0.0;
  for (int i = 0; i < static_cast<int>(seconds * kClipRate); ++i) {
    const double t = static_cast<double>(i) / kClipRate;
    phase += (300.0 + 2000.0 * t / seconds) / kClipRate;
    clip.samples.push_back(static_cast<std::int16_t>(20000.0 * std::exp(-t / 0.2) * std::sin(2.0 * M_PI * phase)));
  }
  return clip;
}

// Ten seconds of a low hum with a wobble, at a third of full scale, as a music bed.
Capture bed() {
  Capture capture;
  capture.sampleRate = kCaptureRate;
  capture.channels = 2;
  for (int i = 0; i < 10 * kCaptureRate; ++i) {
    const double t = static_cast<double>(i) / kCaptureRate;
    capture.mono.push_back(
        static_cast<float>(0.33 * std::sin(2.0 * M_PI * 110.0 * t) * (0.6 + 0.4 * std::sin(3.0 * t))));
  }
  return capture;
}

// Mixes the clip into the capture from `at` seconds, played at `pitch` and `gain`, as the device resamples.
void play(Capture& capture, const engine::AudioClip& clip, double at, double pitch, double gain) {
  const double step = static_cast<double>(clip.sampleRate) * pitch / capture.sampleRate;
  const auto start = static_cast<std::size_t>(at * capture.sampleRate);
  for (std::size_t k = 0;; ++k) {
    const auto source = static_cast<std::size_t>(static_cast<double>(k) * step);
    if (source >= clip.samples.size() || start + k >= capture.mono.size()) break;
    capture.mono[start + k] += static_cast<float>(gain * clip.samples[source] / 32768.0);
  }
}

struct FindCase {
  const char* name;
  double pitch;
  double gain;   // of the clip, against the bed's third of full scale
  double least;  // the match it must reach
};

void PrintTo(const FindCase& c, std::ostream* out) { *out << c.name; }

class SoundFinderTest : public testing::TestWithParam<FindCase> {};

TEST_P(SoundFinderTest, FindsTheClipWhereItWasPlayedUnderTheBed) {
  const FindCase& c = GetParam();
  const engine::AudioClip clip = chirp(0.5);
  Capture capture = bed();
  play(capture, clip, 4.237, c.pitch, c.gain);
  const SoundFinder finder(capture);
  // Logged 60 ms off, as a frame and the device's mixing period move it.
  const Found found = finder.find(clip, c.pitch, 4.237 - 0.06, 0.12);
  EXPECT_NEAR(found.at, 4.237, 0.002);
  EXPECT_GT(found.match, c.least);
  const Found wrongPitch = finder.find(clip, c.pitch * 1.5, 4.237, 0.12);
  EXPECT_LT(wrongPitch.match, found.match * 0.7) << "another pitch is another sound";
  const Found elsewhere = finder.find(clip, c.pitch, 7.0, 0.12);
  EXPECT_LT(elsewhere.match, 0.25) << "nothing was played at 7 s";
}

INSTANTIATE_TEST_SUITE_P(Plays, SoundFinderTest,
                         testing::Values(FindCase{"AtItsPitch", 1.0, 0.6, SoundFinder::kSure},
                                         FindCase{"RaisedAFifth", 1.5, 0.6, SoundFinder::kSure},
                                         FindCase{"AnOctaveDown", 0.5, 0.6, SoundFinder::kSure},
                                         FindCase{"AsLoudAsTheBed", 1.0, 0.3, SoundFinder::kHeard}),
                         [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

TEST(CaptureLevels, TheRmsAndTheLoudestSecondOfAMix) {
  Capture capture = bed();
  for (int i = 6 * kCaptureRate; i < 7 * kCaptureRate; ++i) capture.mono[static_cast<std::size_t>(i)] *= 3.0f;
  const Levels levels = levelsOf(capture);
  EXPECT_NEAR(levels.loudestSecondAt, 6.0, 0.05);
  EXPECT_GT(levels.loudestSecondDbfs, levels.rmsDbfs + 3.0);
  EXPECT_LT(levels.rmsDbfs, dbfs(0.33 / std::sqrt(2.0)) + 1.0);
}

// A stereo recording with the device's extensible header, as OpenAL Soft's wave writer writes it.
std::string extensibleWave(const std::vector<std::int16_t>& interleaved) {
  std::string bytes;
  auto u16 = [&](unsigned v) { bytes += static_cast<char>(v & 0xff), bytes += static_cast<char>(v >> 8); };
  auto u32 = [&](unsigned v) { u16(v & 0xffff), u16(v >> 16); };
  const auto data = static_cast<unsigned>(interleaved.size() * 2);
  bytes += "RIFF";
  u32(4 + 8 + 40 + 8 + data);
  bytes += "WAVEfmt ";
  u32(40);
  u16(0xFFFE), u16(2), u32(kCaptureRate), u32(kCaptureRate * 4), u16(4), u16(16);
  u16(22), u16(16), u32(3);
  // The PCM sub-format: 1, then the standard tail.
  u32(1), u16(0), u16(0x10), bytes += std::string("\x80\x00\x00\xaa\x00\x38\x9b\x71", 8);
  bytes += "data";
  u32(data);
  for (std::int16_t s : interleaved) u16(static_cast<std::uint16_t>(s));
  return bytes;
}

TEST(CaptureReading, TheDevicesRecordingIsReadAsTheMeanOfItsSidesWithItsLoudestAndClippedSamples) {
  testing_support::ScratchFolder scratch{"capture"};
  const std::filesystem::path file = scratch.path() / "heard.wav";
  std::ofstream(file, std::ios::binary) << extensibleWave({16384, 8192, -32768, -32768, 100, 300, 32767, 0});
  std::string error;
  const auto capture = readCapture(file.string(), error);
  ASSERT_TRUE(capture) << error;
  EXPECT_EQ(capture->sampleRate, kCaptureRate);
  EXPECT_EQ(capture->channels, 2);
  ASSERT_EQ(capture->mono.size(), 4u);
  EXPECT_FLOAT_EQ(capture->mono[0], 0.375f);
  EXPECT_FLOAT_EQ(capture->mono[1], -1.0f);
  EXPECT_FLOAT_EQ(capture->loudest, 1.0f);
  EXPECT_EQ(capture->clippedSamples, 3) << "both sides of the second frame and one of the last";

  EXPECT_FALSE(readCapture((scratch.path() / "missing.wav").string(), error));
  EXPECT_NE(error.find("missing.wav"), std::string::npos);
}

}  // namespace
