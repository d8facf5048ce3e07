// The WAVE reader: walks the RIFF chunks, checks the format is one the game plays, and copies the samples out.
#include "engine/audio/wav_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 0x0001;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The tail shared by every WAVE sub-format GUID; its first two bytes are the plain format code.
constexpr std::array<unsigned char, 14> kSubFormatTail{0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
constexpr std::size_t kPlainFormatBytes = 16;
constexpr std::size_t kExtensibleFormatBytes = 40;
constexpr int kMaxSampleRate = 384000;

std::uint16_t u16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                << 8);
}

std::uint32_t u32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(u16(bytes, at)) | static_cast<std::uint32_t>(u16(bytes, at + 2)) << 16;
}

struct Format {
  std::uint16_t code = 0;
  int channels = 0;
  int sampleRate = 0;
  int blockAlign = 0;
  int bitsPerSample = 0;
};

// The format chunk's fields, or an error. An extensible header counts as plain PCM when its sub-format is.
std::string readFormat(std::string_view chunk, Format& format) {
  if (chunk.size() < kPlainFormatBytes) return "the format chunk is too short";
  format.code = u16(chunk, 0);
  format.channels = u16(chunk, 2);
  format.sampleRate = static_cast<int>(std::min<std::uint32_t>(u32(chunk, 4), kMaxSampleRate + 1));
  format.blockAlign = u16(chunk, 12);
  format.bitsPerSample = u16(chunk, 14);
  if (format.code == kFormatExtensible) {
    if (chunk.size() < kExtensibleFormatBytes) return "the extensible format chunk is too short";
    const std::string_view tail = chunk.substr(26, kSubFormatTail.size());
    if (std::memcmp(tail.data(), kSubFormatTail.data(), kSubFormatTail.size()) != 0) {
      return "the extensible format has an unknown sub-format";
    }
    format.code = u16(chunk, 24);
  }
  if (format.code != kFormatPcm) return "the samples are not PCM (format " + std::to_string(format.code) + ")";
  if (format.bitsPerSample != 16) return "the samples are " + std::to_string(format.bitsPerSample) + "-bit, not 16-bit";
  if (format.channels != 1 && format.channels != 2) {
    return std::to_string(format.channels) + " channels, not mono or stereo";
  }
  if (format.sampleRate <= 0 || format.sampleRate > kMaxSampleRate) return "the sample rate is out of range";
  if (format.blockAlign != format.channels * 2) return "the block size does not match 16-bit samples";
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
  std::size_t at = 12;
  while (at < bytes.size()) {
    if (bytes.size() - at < 8) return failure("truncated in a chunk header");
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = u32(bytes, at + 4);
    at += 8;
    if (size > bytes.size() - at) return failure("truncated: the \"" + std::string(id) + "\" chunk runs past the end");
    const std::string_view chunk = bytes.substr(at, size);
    if (id == "fmt " && !format) {
      Format read;
      if (std::string error = readFormat(chunk, read); !error.empty()) return failure(error);
      format = read;
    } else if (id == "data" && !data) {
      data = chunk;
    }
    // Chunks are padded to an even length; a missing pad byte at the very end is tolerated.
    at += size + (size & 1u);
  }
  if (!format) return failure("no format chunk");
  if (!data) return failure("no data chunk");
  if (data->size() % static_cast<std::size_t>(format->blockAlign) != 0) {
    return failure("the data is not a whole number of frames");
  }
  if (data->empty()) return failure("no samples");

  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = format->sampleRate;
  clip.channels = format->channels;
  clip.samples.resize(data->size() / 2);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = static_cast<std::int16_t>(u16(*data, i * 2));
  return {std::move(clip), ""};
}

}  // namespace engine
