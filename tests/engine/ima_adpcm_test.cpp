// The browser's sound files: IMA ADPCM made from the game's PCM clips reads back as the same sound (the
// same length, rate and channels, close to every sample), and damaged compressed files are refused.
#include "engine/audio/ima_adpcm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/wav_reader.h"

namespace {

constexpr int kRate = 22050;
constexpr int kFramesPerBlock = 1017;  // 512 bytes a channel

// A sweep from 100 Hz to 8 kHz with a loud attack and a quiet tail: what the game's clips hold.
engine::AudioClip sweep(int channels, int frames) {
  engine::AudioClip clip;
  clip.name = "Sweep";
  clip.sampleRate = kRate;
  clip.channels = channels;
  double phase = 0.0;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / frames;
    phase += 2.0 * M_PI * (100.0 + 7900.0 * t) / kRate;
    const double loudness = 0.9 * std::exp(-2.0 * t);
    for (int c = 0; c < channels; ++c) {
      // The right channel a quarter turn behind, so a mix-up of the channels shows.
      const double value = loudness * std::sin(phase - c * M_PI / 2.0);
      clip.samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0)));
    }
  }
  return clip;
}

// Signal to noise in decibels of `decoded` against `original`.
double signalToNoise(const std::vector<std::int16_t>& original, const std::vector<std::int16_t>& decoded) {
  double signal = 0.0;
  double noise = 0.0;
  for (std::size_t i = 0; i < original.size(); ++i) {
    signal += static_cast<double>(original[i]) * original[i];
    const double error = static_cast<double>(original[i]) - decoded[i];
    noise += error * error;
  }
  return 10.0 * std::log10(signal / std::max(noise, 1.0));
}

struct RoundTrip {
  const char* what;
  int channels;
  int frames;
};

TEST(ImaAdpcm, AClipReadsBackAsTheSameSoundInAQuarterOfTheBytes) {
  const RoundTrip cases[] = {
      {"mono, several blocks and a partial last one", 1, 3 * kFramesPerBlock + 100},
      {"stereo, several blocks and a partial last one", 2, 2 * kFramesPerBlock + 517},
      {"mono, one whole block", 1, kFramesPerBlock},
      {"mono, shorter than a block", 1, 9},
  };
  for (const RoundTrip& trip : cases) {
    const engine::AudioClip clip = sweep(trip.channels, trip.frames);
    const std::string bytes = engine::imaAdpcmWavBytes(clip);
    const engine::WavReadResult read = engine::readWav(bytes, "Sweep");
    ASSERT_TRUE(read.clip) << trip.what << ": " << read.error;
    EXPECT_EQ(read.clip->channels, trip.channels) << trip.what;
    EXPECT_EQ(read.clip->sampleRate, kRate) << trip.what;
    ASSERT_EQ(read.clip->frames(), trip.frames) << trip.what;
    EXPECT_GT(signalToNoise(clip.samples, read.clip->samples), 20.0) << trip.what;
    // Each block opens on its exact first sample, in each channel.
    for (int first = 0; first < trip.frames; first += kFramesPerBlock) {
      for (int c = 0; c < trip.channels; ++c) {
        const auto at = static_cast<std::size_t>(first * trip.channels + c);
        EXPECT_EQ(read.clip->samples[at], clip.samples[at]) << trip.what << ", block at frame " << first;
      }
    }
    // A quarter of the PCM bytes, and at most one block's padding and the headers more.
    const std::size_t pcmBytes = clip.samples.size() * 2;
    EXPECT_LE(bytes.size(), pcmBytes / 4 + 512u * static_cast<unsigned>(trip.channels) + 64u) << trip.what;
  }
}

void put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

// A mono file of one 8-byte block (its header and 8 codes: 9 frames) with the given fields.
struct Fields {
  std::uint16_t bits = 4;
  std::uint16_t blockAlign = 8;
  std::uint16_t samplesPerBlock = 9;
  bool shortFormat = false;
  std::string data;
  std::string fact;
};

std::string imaFile(const Fields& f) {
  std::string format;
  put16(format, 0x0011);
  put16(format, 1);
  put32(format, kRate);
  put32(format, kRate / 2);
  put16(format, f.blockAlign);
  put16(format, f.bits);
  if (!f.shortFormat) {
    put16(format, 2);
    put16(format, f.samplesPerBlock);
  }
  std::string chunks = "fmt ";
  put32(chunks, static_cast<std::uint32_t>(format.size()));
  chunks += format;
  if (!f.fact.empty()) {
    chunks += "fact";
    put32(chunks, static_cast<std::uint32_t>(f.fact.size()));
    chunks += f.fact;
  }
  chunks += "data";
  put32(chunks, static_cast<std::uint32_t>(f.data.size()));
  chunks += f.data;
  std::string out = "RIFF";
  put32(out, static_cast<std::uint32_t>(chunks.size() + 4));
  return out + "WAVE" + chunks;
}

// Header: first sample 1000, step index 0; then the codes 7, 15 (the largest steps up and down) and zeros.
const std::string kBlock("\xE8\x03\x00\x00\xF7\x00\x00\x00", 8);

TEST(ImaAdpcm, DecodesTheFormatsOwnStepsFromAKnownBlock) {
  Fields fields;
  fields.data = kBlock;
  const engine::WavReadResult read = engine::readWav(imaFile(fields), "Steps");
  ASSERT_TRUE(read.clip) << read.error;
  // Code 7 at step 7: 7/8 + 7 + 7/2 + 7/4, in whole steps: 0 + 7 + 3 + 1 = 11 up, and the step index +8 (16).
  // Code 15 at step 16: 2 + 16 + 8 + 4 = 30 down, index +8 (step 34). Each code 0: the step's eighth up and
  // the index one down: 34 / 8 = 4, 31 / 8 = 3, 28 / 8 = 3, 25 / 8 = 3, 23 / 8 = 2, 21 / 8 = 2.
  const std::vector<std::int16_t> expected{1000, 1011, 981, 985, 988, 991, 994, 996, 998};
  EXPECT_EQ(read.clip->samples, expected);
}

TEST(ImaAdpcm, RefusesEveryDamagedCompressedFileWithItsReason) {
  Fields good;
  good.data = kBlock;
  struct Bad {
    const char* what;
    Fields fields;
    const char* reason;
  };
  auto with = [&](auto change) {
    Fields f = good;
    change(f);
    return f;
  };
  const Bad cases[] = {
      {"3-bit codes", with([](Fields& f) { f.bits = 3; }), "3-bit, not 4-bit"},
      {"no frames a block", with([](Fields& f) { f.shortFormat = true; }), "too short"},
      {"frames a block that the block cannot hold", with([](Fields& f) { f.samplesPerBlock = 12; }), "block size"},
      {"a block too small for its header", with([](Fields& f) { f.blockAlign = 2; }), "block size"},
      {"half a block", with([](Fields& f) { f.data = kBlock + "\x01\x02"; }), "whole number of blocks"},
      {"a step index past the table", with([](Fields& f) { f.data[2] = 89; }), "damaged"},
      {"a fact chunk that counts more than the blocks hold", with([](Fields& f) { f.fact = std::string("\x0A\0\0\0", 4); }),
       "more frames than the blocks hold"},
  };
  for (const Bad& bad : cases) {
    const engine::WavReadResult read = engine::readWav(imaFile(bad.fields), "Bad");
    EXPECT_FALSE(read.clip) << bad.what;
    EXPECT_NE(read.error.find(bad.reason), std::string::npos) << bad.what << ": got \"" << read.error << "\"";
  }
}

}  // namespace
