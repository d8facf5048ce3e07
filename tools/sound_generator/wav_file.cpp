// The WAVE layout: a 12-byte RIFF header, a 16-byte PCM format chunk and the data chunk.
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sound_generator {
namespace {

// Builds a whole WAVE file in memory, with sizes computed before any samples are appended. Shifts
// and masks put the low byte first, whatever the machine's own byte order.
void put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

}  // namespace

std::string wavBytes(const Samples& sound) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(sound.size() * kBytesPerSample);
  std::string out = "RIFF";
  // Counts all that follows this field: 100 samples give 36 + 200 = 236.
  put32(out, 4 + 8 + 16 + 8 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kSampleRate);
  put32(out, kSampleRate * kBytesPerSample);
  put16(out, kBytesPerSample);
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (float s : sound) {
    // Clamping first keeps the step within 16 bits: 1.0 becomes 32767 and -1.0 becomes -32767.
    const long step = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(step)));
  }
  return out;
}

}  // namespace sound_generator
