// The sound file reader: the WAVE files the game ships and OpenAL Soft writes are read sample for sample;
// anything truncated, garbled or in a format the game cannot play is refused with a reason, never read wrong.
#include "engine/audio/wav_reader.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/files.h"
#include "support/scratch_folder.h"
#include "support/test_world.h"

namespace {

// WAVE numbers are little-endian, so the low byte goes first whatever the machine's own order:
// 22050 is 0x5622 and is written as 22 56.
void put16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(value >> 16));
}

// The size field counts the body without its pad byte. "abc" gives a size of 3 but takes 12 bytes
// in the file: 4 of id, 4 of size, 3 of body and 1 of padding to keep the next chunk on an even
// offset.
std::string chunk(const std::string& id, const std::string& body) {
  std::string out = id;
  put32(out, static_cast<std::uint32_t>(body.size()));
  out += body;
  if (body.size() % 2 != 0) out += '\0';
  return out;
}

// The defaults describe a playable file, 16-bit mono PCM, so a test changes just the fields it is
// about.
struct Fmt {
  std::uint16_t code = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  int blockAlign = -1;          // -1: the right one for the fields above
  std::uint16_t subFormat = 0;  // non-zero: an extensible header with this sub-format code
};

std::string fmtBody(const Fmt& f) {
  // Bytes per frame: 1 channel of 16 bits gives 2, and 2 channels give 4. Only a negative
  // blockAlign asks for this sum; a 0 would be written as it stands.
  const auto align = static_cast<std::uint16_t>(f.blockAlign >= 0 ? f.blockAlign : f.channels * f.bits / 8);
  std::string body;
  // 0xFFFE marks an extensible header, whose real format code follows further down as the
  // sub-format.
  put16(body, f.subFormat ? 0xFFFE : f.code);
  put16(body, f.channels);
  put32(body, f.rate);
  put32(body, f.rate * align);
  put16(body, align);
  put16(body, f.bits);
  if (f.subFormat) {
    // The size of the extension after this field: 2 bytes of valid bits, 4 of channel mask, 2 of
    // sub-format code and the 14 below make 22.
    put16(body, 22);
    put16(body, f.bits);
    put32(body, f.channels == 2 ? 3 : 4);
    put16(body, f.subFormat);
    // The length is passed because the literal begins with a zero byte, where a plain C string
    // would end.
    body += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  return body;
}

// The cast to unsigned keeps the bit pattern, so -1000 becomes 0xFC18 and is written as 18 FC.
std::string samplesBody(const std::vector<std::int16_t>& samples) {
  std::string body;
  for (std::int16_t s : samples) put16(body, static_cast<std::uint16_t>(s));
  return body;
}

// The RIFF size leaves out its own 8-byte header but includes "WAVE", hence the 4. For goodFile
// the chunks take 24 + 20 bytes, so the field holds 48 and the file is 56 bytes long.
std::string riff(const std::string& chunks) {
  std::string out = "RIFF";
  put32(out, static_cast<std::uint32_t>(chunks.size() + 4));
  return out + "WAVE" + chunks;
}

// Both ends of the 16-bit range are here to show a wrong sign or clipping, and six values also
// divide evenly into stereo frames.
const std::vector<std::int16_t> kSamples{0, 1000, -1000, 32767, -32768, 12345};

std::string goodFile() { return riff(chunk("fmt ", fmtBody({})) + chunk("data", samplesBody(kSamples))); }

TEST(WavReader, ReadsMonoSamplesExactly) {
  const engine::WavReadResult read = engine::readWav(goodFile(), "Click");
  ASSERT_TRUE(read.clip) << read.error;
  EXPECT_EQ(read.clip->name, "Click");
  EXPECT_EQ(read.clip->sampleRate, 22050);
  EXPECT_EQ(read.clip->channels, 1);
  EXPECT_EQ(read.clip->samples, kSamples);
  EXPECT_FLOAT_EQ(read.clip->length(), 6.0f / 22050.0f);
}

TEST(WavReader, ReadsStereoFromAnExtensibleHeaderAndSkipsOtherChunks) {
  Fmt stereo;
  stereo.channels = 2;
  stereo.rate = 44100;
  stereo.subFormat = 1;
  // An odd-sized chunk before the format: its pad byte must be skipped too.
  const std::string bytes =
      riff(chunk("LIST", "abc") + chunk("fmt ", fmtBody(stereo)) + chunk("data", samplesBody(kSamples)));
  const engine::WavReadResult read = engine::readWav(bytes, "Music");
  ASSERT_TRUE(read.clip) << read.error;
  EXPECT_EQ(read.clip->channels, 2);
  EXPECT_EQ(read.clip->sampleRate, 44100);
  // A frame holds one sample for each channel, so 6 samples in stereo are 3 frames.
  EXPECT_EQ(read.clip->frames(), 3);
  EXPECT_EQ(read.clip->samples, kSamples);
}

struct BadFile {
  const char* what;
  std::string bytes;
  const char* reason;  // part of the error text
};

// Builds each file from good parts with one thing wrong, so that the reason given can be matched
// to that fault.
std::vector<BadFile> badFiles() {
  const std::string good = goodFile();
  const std::string data = chunk("data", samplesBody(kSamples));
  auto withFmt = [&](Fmt f) { return riff(chunk("fmt ", fmtBody(f)) + data); };
  Fmt eightBit;
  eightBit.bits = 8;
  Fmt threeChannels;
  threeChannels.channels = 3;
  Fmt floats;
  floats.code = 3;
  floats.bits = 32;
  Fmt badAlign;
  // Four bytes is the stereo frame size, while the header still says one channel of 16 bits, which
  // needs 2.
  badAlign.blockAlign = 4;
  Fmt noRate;
  noRate.rate = 0;
  Fmt floatExtensible;
  floatExtensible.subFormat = 3;
  std::string oddData = samplesBody(kSamples);
  // This leaves 11 bytes. chunk() records that size and pads it, so the file is not truncated; its
  // data just does not divide into 2-byte frames.
  oddData.pop_back();
  // The header cut keeps the 12-byte RIFF start, the 8 + 16 bytes of the format chunk and 4 of the
  // data chunk's 8 header bytes.
  return {
      {"empty", "", "too short"},
      {"text", "hello, this is not a sound at all", "not a RIFF"},
      {"another RIFF kind",
       std::string("RIFF\x04\x00\x00\x00"
                   "AVI LIST",
                   16),
       "not WAVE"},
      {"cut inside the data", good.substr(0, good.size() - 3), "truncated"},
      {"cut inside a chunk header", good.substr(0, 12 + 8 + 16 + 4), "truncated"},
      {"no format", riff(data), "no format"},
      {"no data", riff(chunk("fmt ", fmtBody({}))), "no data"},
      {"empty data", riff(chunk("fmt ", fmtBody({})) + chunk("data", "")), "no samples"},
      {"format chunk too short", riff(chunk("fmt ", fmtBody({}).substr(0, 10)) + data), "too short"},
      {"8-bit", withFmt(eightBit), "8-bit"},
      {"three channels", withFmt(threeChannels), "3 channels"},
      {"float samples", withFmt(floats), "not PCM"},
      {"block size of stereo", withFmt(badAlign), "block size"},
      {"sample rate 0", withFmt(noRate), "sample rate"},
      {"extensible float", withFmt(floatExtensible), "not PCM"},
      {"half a sample", riff(chunk("fmt ", fmtBody({})) + chunk("data", oddData)), "whole number of frames"},
  };
}

TEST(WavReader, RefusesEveryBrokenOrUnplayableFileWithItsReason) {
  for (const BadFile& bad : badFiles()) {
    const engine::WavReadResult read = engine::readWav(bad.bytes, "Bad");
    EXPECT_FALSE(read.clip) << bad.what;
    EXPECT_NE(read.error.find(bad.reason), std::string::npos) << bad.what << ": got \"" << read.error << "\"";
  }
}

// Loading by name from the asset folder: the file is read once, and a bad one is reported once.
class AudioClipLoading : public testing_support::WorldTest {
 protected:
  AudioClipLoading() {
    std::filesystem::create_directories(folder_ / "sounds");
    engine::setAssetsPath(folder_.string());
  }
  // The assets path outlives the fixture, so it is changed here, before scratch_ is destroyed
  // along with the folder it names.
  ~AudioClipLoading() override { engine::setAssetsPath(""); }
  void write(const std::string& name, const std::string& bytes) {
    // Binary mode keeps the bytes unchanged, and the temporary stream closes at the end of the
    // statement, so the file is complete before a test loads it.
    std::ofstream(folder_ / "sounds" / (name + ".wav"), std::ios::binary) << bytes;
  }
  // Must stay declared above folder_, which is a reference into it and is initialised in
  // declaration order.
  testing_support::ScratchFolder scratch_{"sounds"};
  const std::filesystem::path& folder_ = scratch_.path();
};

TEST_F(AudioClipLoading, ReadsTheNamedFileOnceAndSharesTheClip) {
  write("Jump", goodFile());
  const auto first = engine::loadAudioClip("Jump");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->samples, kSamples);
  // With the file gone, the second load can succeed only from what the first one kept.
  std::filesystem::remove(folder_ / "sounds" / "Jump.wav");
  EXPECT_EQ(engine::loadAudioClip("Jump"), first);
}

TEST_F(AudioClipLoading, AMissingOrBrokenFileIsASilentSoundReportedOnce) {
  // Thirty bytes end inside the format chunk: 12 of RIFF start, 8 of chunk header and 10 of the
  // 16-byte body.
  write("Broken", goodFile().substr(0, 30));
  EXPECT_FALSE(engine::loadAudioClip("Broken"));
  EXPECT_FALSE(engine::loadAudioClip("Broken"));
  EXPECT_FALSE(engine::loadAudioClip("Missing"));
  EXPECT_EQ(timesLogged("Sound \"Broken\" is silent"), 1);
  EXPECT_TRUE(logged("truncated"));
  EXPECT_EQ(timesLogged("Sound \"Missing\" is silent"), 1);
}

}  // namespace
