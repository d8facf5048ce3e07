// The WAVE reader: walks the RIFF chunks, checks the format is one the game plays, and copies the samples out
// (16-bit PCM as it is, IMA ADPCM decoded).
#include "engine/audio/wav_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "engine/audio/ima_adpcm.h"

namespace engine {
namespace {

// Turns the bytes of a sound file into an AudioClip or a one-line reason for refusal. readWav
// first collects the format, the sample data and an optional frame count in one pass, and judges
// them together only afterwards, so the chunks may come in any order. readFormat vets the format
// chunk before anything is computed from it, and the later divisions and the decoder call rely on
// those checks.
constexpr std::uint16_t kFormatPcm = 0x0001;
constexpr std::uint16_t kFormatImaAdpcm = 0x0011;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The tail shared by every WAVE sub-format GUID; its first two bytes are the plain format code.
constexpr std::array<unsigned char, 14> kSubFormatTail{0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
constexpr std::size_t kPlainFormatBytes = 16;
constexpr std::size_t kExtensibleFormatBytes = 40;
constexpr std::size_t kImaAdpcmFormatBytes = 20;  // the plain fields, the extra size and the frames a block
constexpr int kMaxSampleRate = 384000;

// Little-endian whatever the host: bytes 0x22 0x56 give 0x5622, which is 22050. The unsigned char
// casts stop bytes of 0x80 and up from sign-extending where char is signed. The caller must ensure
// that at + 1 is inside the view.
std::uint16_t u16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                << 8);
}

std::uint32_t u32(std::string_view bytes, std::size_t at) {
  // The upper half is widened to unsigned before the shift; a promoted int would have its sign bit
  // hit by values from 0x8000 up.
  return static_cast<std::uint32_t>(u16(bytes, at)) | static_cast<std::uint32_t>(u16(bytes, at + 2)) << 16;
}

struct Format {
  std::uint16_t code = 0;
  int channels = 0;
  int sampleRate = 0;
  // Bytes in one frame across the channels for PCM, bytes in one compressed block for IMA ADPCM.
  int blockAlign = 0;
  int bitsPerSample = 0;
  int samplesPerBlock = 0;  // IMA ADPCM only
};

// The format chunk's fields, or an error. An extensible header counts as plain PCM when its sub-format is.
std::string readFormat(std::string_view chunk, Format& format) {
  if (chunk.size() < kPlainFormatBytes) return "the format chunk is too short";
  format.code = u16(chunk, 0);
  format.channels = u16(chunk, 2);
  // The field is unsigned 32-bit, so a huge value could turn negative as an int. Clamping to one
  // above the maximum keeps it positive and still fails the range check below.
  format.sampleRate = static_cast<int>(std::min<std::uint32_t>(u32(chunk, 4), kMaxSampleRate + 1));
  format.blockAlign = u16(chunk, 12);
  format.bitsPerSample = u16(chunk, 14);
  if (format.code == kFormatExtensible) {
    if (chunk.size() < kExtensibleFormatBytes) return "the extensible format chunk is too short";
    // The sub-format GUID fills bytes 24 to 39: two bytes of format code, then the 14 compared
    // here.
    const std::string_view tail = chunk.substr(26, kSubFormatTail.size());
    if (std::memcmp(tail.data(), kSubFormatTail.data(), kSubFormatTail.size()) != 0) {
      return "the extensible format has an unknown sub-format";
    }
    format.code = u16(chunk, 24);
  }
  if (format.code != kFormatPcm && format.code != kFormatImaAdpcm) {
    return "the samples are not PCM or IMA ADPCM (format " + std::to_string(format.code) + ")";
  }
  const int bits = format.code == kFormatPcm ? 16 : 4;
  if (format.bitsPerSample != bits) {
    return "the samples are " + std::to_string(format.bitsPerSample) + "-bit, not " + std::to_string(bits) + "-bit";
  }
  if (format.channels != 1 && format.channels != 2) {
    return std::to_string(format.channels) + " channels, not mono or stereo";
  }
  if (format.sampleRate <= 0 || format.sampleRate > kMaxSampleRate) return "the sample rate is out of range";
  if (format.code == kFormatPcm) {
    if (format.blockAlign != format.channels * 2) return "the block size does not match 16-bit samples";
    return "";
  }
  if (chunk.size() < kImaAdpcmFormatBytes) return "the IMA ADPCM format chunk is too short";
  format.samplesPerBlock = u16(chunk, 18);
  // Zero is tested by itself because the helper also returns 0 for an impossible block size, and
  // two zeros would match. For mono blocks of 512 bytes, 4 are header and 508 hold two codes each,
  // so the field must read 1 + 1016 = 1017.
  if (format.samplesPerBlock == 0 || format.samplesPerBlock != imaAdpcmSamplesPerBlock(format.channels, format.blockAlign)) {
    return "the IMA ADPCM block size does not match its frames a block";
  }
  return "";
}

WavReadResult failure(std::string reason) { return {std::nullopt, std::move(reason)}; }

}  // namespace

WavReadResult readWav(std::string_view bytes, std::string name) {
  if (bytes.size() < 12) return failure("too short for a WAVE header");
  if (bytes.substr(0, 4) != "RIFF") return failure("not a RIFF file");
  if (bytes.substr(8, 4) != "WAVE") return failure("a RIFF file but not WAVE");

  std::optional<Format> format;
  std::optional<std::string_view> data;
  std::optional<std::uint32_t> factFrames;  // the true length of a compressed file's samples
  std::size_t at = 12;
  // Skipping a missing final pad byte leaves `at` one past the end, so the test must be "less
  // than", not "not equal".
  while (at < bytes.size()) {
    if (bytes.size() - at < 8) return failure("truncated in a chunk header");
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = u32(bytes, at + 4);
    at += 8;
    // Compared with the bytes left rather than by adding size to `at`, a sum that could wrap where
    // size_t has 32 bits.
    if (size > bytes.size() - at) return failure("truncated: the \"" + std::string(id) + "\" chunk runs past the end");
    const std::string_view chunk = bytes.substr(at, size);
    // The first chunk of each kind counts; later duplicates are skipped like unknown chunks.
    if (id == "fmt " && !format) {
      Format read;
      if (std::string error = readFormat(chunk, read); !error.empty()) return failure(error);
      format = read;
    } else if (id == "data" && !data) {
      // Only a view into the caller's bytes; the samples are copied or decoded further down.
      data = chunk;
    } else if (id == "fact" && !factFrames && chunk.size() >= 4) {
      factFrames = u32(chunk, 0);
    }
    // Chunks are padded to an even length; a missing pad byte at the very end is tolerated.
    at += size + (size & 1u);
  }
  if (!format) return failure("no format chunk");
  if (!data) return failure("no data chunk");
  const bool compressed = format->code == kFormatImaAdpcm;
  // blockAlign cannot be zero here: readFormat ties it to the channel count for PCM and to a
  // non-zero frame count for IMA ADPCM.
  if (data->size() % static_cast<std::size_t>(format->blockAlign) != 0) {
    return failure(compressed ? "the data is not a whole number of blocks" : "the data is not a whole number of frames");
  }
  if (data->empty()) return failure("no samples");

  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = format->sampleRate;
  clip.channels = format->channels;
  if (compressed) {
    // Capacity of the blocks, padding included: 1024 bytes in 512-byte mono blocks make 2 * 1017 =
    // 2034 frames. A "fact" count of 1500 then drops the last 534; without that chunk all 2034 are
    // kept.
    const std::size_t blockFrames =
        data->size() / static_cast<std::size_t>(format->blockAlign) * static_cast<std::size_t>(format->samplesPerBlock);
    const std::size_t frames = factFrames.value_or(static_cast<std::uint32_t>(blockFrames));
    if (frames == 0) return failure("no samples");
    if (frames > blockFrames) return failure("truncated: the \"fact\" chunk counts more frames than the blocks hold");
    auto samples = decodeImaAdpcm(
        *data, {format->channels, format->blockAlign, format->samplesPerBlock}, static_cast<int>(frames));
    if (!samples) return failure("an IMA ADPCM block is damaged");
    clip.samples = std::move(*samples);
    return {std::move(clip), ""};
  }
  clip.samples.resize(data->size() / 2);
  // Joining the bytes by hand needs neither an aligned buffer nor a little-endian host; the cast
  // restores the sign, so 0xFFFF becomes -1. Stereo samples stay interleaved.
  for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = static_cast<std::int16_t>(u16(*data, i * 2));
  return {std::move(clip), ""};
}

}  // namespace engine
