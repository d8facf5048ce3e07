// The IMA ADPCM coder: one step per 4-bit code, shared by the decoder and by the encoder, which predicts
// exactly as the decoder will so that its error never accumulates.
#include "engine/audio/ima_adpcm.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace engine {
namespace {

constexpr std::array<int, 89> kStepSizes{
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// How far a code moves the step index: small codes shrink the step, large ones grow it.
constexpr std::array<int, 8> kIndexMoves{-1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kLastStepIndex = static_cast<int>(kStepSizes.size()) - 1;
constexpr int kHeaderBytes = 4;       // a channel's exact sample (16 bits), step index, a zero byte
constexpr int kGroupBytes = 4;        // eight codes of one channel
constexpr int kSamplesPerGroup = 8;
constexpr int kBlockBytesPerChannel = 512;
constexpr std::uint16_t kFormatImaAdpcm = 0x0011;

struct Channel {
  int predicted = 0;
  int stepIndex = 0;
};

// Applies one code, as both coders do: the new prediction, clamped to 16 bits.
std::int16_t step(Channel& channel, int code) {
  const int size = kStepSizes[static_cast<std::size_t>(channel.stepIndex)];
  int difference = size >> 3;
  if (code & 4) difference += size;
  if (code & 2) difference += size >> 1;
  if (code & 1) difference += size >> 2;
  channel.predicted = std::clamp(channel.predicted + ((code & 8) ? -difference : difference), -32768, 32767);
  channel.stepIndex = std::clamp(channel.stepIndex + kIndexMoves[static_cast<std::size_t>(code & 7)], 0, kLastStepIndex);
  return static_cast<std::int16_t>(channel.predicted);
}

// The 4-bit code for `sample` from the channel's prediction (its sign, then how many of the step's whole,
// half and quarter fit the difference), applied to the channel as the decoder will apply it.
int encode(Channel& channel, int sample) {
  int difference = sample - channel.predicted;
  int code = 0;
  if (difference < 0) {
    code = 8;
    difference = -difference;
  }
  int size = kStepSizes[static_cast<std::size_t>(channel.stepIndex)];
  for (int bit = 4; bit > 0; bit >>= 1) {
    if (difference >= size) {
      code |= bit;
      difference -= size;
    }
    size >>= 1;
  }
  step(channel, code);
  return code;
}

std::uint8_t byteAt(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

void put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

}  // namespace

int imaAdpcmSamplesPerBlock(int channels, int blockAlign) {
  if (channels < 1) return 0;
  const int codeBytes = blockAlign - kHeaderBytes * channels;
  if (codeBytes < 0 || codeBytes % (kGroupBytes * channels) != 0) return 0;
  return codeBytes / channels * 2 + 1;
}

std::optional<std::vector<std::int16_t>> decodeImaAdpcm(std::string_view data, const ImaAdpcmBlocks& blocks,
                                                        int frames) {
  const int channels = blocks.channels;
  const auto blockBytes = static_cast<std::size_t>(blocks.blockAlign);
  if (blocks.samplesPerBlock != imaAdpcmSamplesPerBlock(channels, blocks.blockAlign) || blocks.samplesPerBlock == 0 ||
      data.size() % blockBytes != 0 || frames < 0) {
    return std::nullopt;
  }
  const auto wanted = static_cast<std::size_t>(frames);
  if (data.size() / blockBytes * static_cast<std::size_t>(blocks.samplesPerBlock) < wanted) return std::nullopt;
  std::vector<std::int16_t> samples(wanted * static_cast<std::size_t>(channels));
  std::vector<Channel> state(static_cast<std::size_t>(channels));
  for (std::size_t first = 0, at = 0; first < wanted; first += static_cast<std::size_t>(blocks.samplesPerBlock),
                   at += blockBytes) {
    const std::string_view block = data.substr(at, blockBytes);
    const std::size_t inBlock = std::min(wanted - first, static_cast<std::size_t>(blocks.samplesPerBlock));
    for (int c = 0; c < channels; ++c) {
      Channel& channel = state[static_cast<std::size_t>(c)];
      const std::size_t header = static_cast<std::size_t>(c * kHeaderBytes);
      channel.predicted = static_cast<std::int16_t>(byteAt(block, header) | byteAt(block, header + 1) << 8);
      channel.stepIndex = byteAt(block, header + 2);
      if (channel.stepIndex > kLastStepIndex) return std::nullopt;
      samples[first * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
          static_cast<std::int16_t>(channel.predicted);
    }
    // After the headers: groups of four bytes, channel by channel, each eight codes low nibble first.
    for (std::size_t frame = 1; frame < inBlock; ++frame) {
      const std::size_t code = frame - 1;
      const std::size_t group = code / kSamplesPerGroup;
      const std::size_t within = code % kSamplesPerGroup;
      for (int c = 0; c < channels; ++c) {
        const std::size_t byte = static_cast<std::size_t>(kHeaderBytes * channels) +
                                 (group * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)) *
                                     kGroupBytes +
                                 within / 2;
        const int nibble = (byteAt(block, byte) >> ((within % 2) * 4)) & 0x0F;
        samples[(first + frame) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
            step(state[static_cast<std::size_t>(c)], nibble);
      }
    }
  }
  return samples;
}

std::string imaAdpcmWavBytes(const AudioClip& clip) {
  const int channels = clip.channels;
  const int blockAlign = kBlockBytesPerChannel * channels;
  const int perBlock = imaAdpcmSamplesPerBlock(channels, blockAlign);
  const int frames = clip.frames();
  const int blockCount = (frames + perBlock - 1) / perBlock;
  const auto sampleAt = [&](int frame, int c) {
    const int kept = std::min(frame, frames - 1);
    return static_cast<int>(clip.samples[static_cast<std::size_t>(kept * channels + c)]);
  };
  // The first step fits the first difference, so a sound that starts loud is not smeared while the step
  // grows from its smallest; from there each block goes on from the step the previous one ended on.
  std::vector<Channel> state(static_cast<std::size_t>(channels));
  for (int c = 0; c < channels; ++c) {
    const int difference = std::abs(sampleAt(1, c) - sampleAt(0, c));
    int& index = state[static_cast<std::size_t>(c)].stepIndex;
    while (index < kLastStepIndex && kStepSizes[static_cast<std::size_t>(index)] < difference) ++index;
  }
  std::string data;
  for (int b = 0; b < blockCount; ++b) {
    const int first = b * perBlock;
    std::string block(static_cast<std::size_t>(blockAlign), '\0');
    for (int c = 0; c < channels; ++c) {
      Channel& channel = state[static_cast<std::size_t>(c)];
      channel.predicted = sampleAt(first, c);
      const auto header = static_cast<std::size_t>(c * kHeaderBytes);
      block[header] = static_cast<char>(channel.predicted & 0xFF);
      block[header + 1] = static_cast<char>((channel.predicted >> 8) & 0xFF);
      block[header + 2] = static_cast<char>(channel.stepIndex);
    }
    for (int frame = 1; frame < perBlock; ++frame) {
      const int code = frame - 1;
      for (int c = 0; c < channels; ++c) {
        const auto byte = static_cast<std::size_t>(kHeaderBytes * channels +
                                                   ((code / kSamplesPerGroup) * channels + c) * kGroupBytes +
                                                   (code % kSamplesPerGroup) / 2);
        const int nibble = encode(state[static_cast<std::size_t>(c)], sampleAt(first + frame, c));
        block[byte] = static_cast<char>(static_cast<std::uint8_t>(block[byte]) | nibble << ((code % 2) * 4));
      }
    }
    data += block;
  }

  std::string format;
  put16(format, kFormatImaAdpcm);
  put16(format, static_cast<std::uint32_t>(channels));
  put32(format, static_cast<std::uint32_t>(clip.sampleRate));
  put32(format, static_cast<std::uint32_t>(static_cast<long long>(clip.sampleRate) * blockAlign / perBlock));
  put16(format, static_cast<std::uint32_t>(blockAlign));
  put16(format, 4);  // bits a sample
  put16(format, 2);  // the extra bytes that follow: frames a block
  put16(format, static_cast<std::uint32_t>(perBlock));
  std::string out = "RIFF";
  put32(out, static_cast<std::uint32_t>(4 + 8 + format.size() + 8 + 4 + 8 + data.size()));
  out += "WAVEfmt ";
  put32(out, static_cast<std::uint32_t>(format.size()));
  out += format;
  out += "fact";
  put32(out, 4);
  put32(out, static_cast<std::uint32_t>(frames));
  out += "data";
  put32(out, static_cast<std::uint32_t>(data.size()));
  out += data;
  return out;
}

}  // namespace engine
