// The smallest PNG that viewers accept: 8-bit RGB, no interlace, every row unfiltered, one IDAT chunk.
#include "drawing/png_writer.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace drawing {
namespace {

void putBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void writeChunk(std::ofstream& file, const char type[4], const std::vector<unsigned char>& data) {
  std::vector<unsigned char> chunk;
  putBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
  chunk.insert(chunk.end(), type, type + 4);
  chunk.insert(chunk.end(), data.begin(), data.end());
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), chunk.data() + 4, static_cast<uInt>(chunk.size() - 4));
  putBigEndian(chunk, static_cast<std::uint32_t>(crc));
  file.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
}

}  // namespace

bool writePng(const Image& image, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  if (!file) return false;
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  file.write(reinterpret_cast<const char*>(kSignature), sizeof kSignature);

  std::vector<unsigned char> header;
  putBigEndian(header, static_cast<std::uint32_t>(image.width()));
  putBigEndian(header, static_cast<std::uint32_t>(image.height()));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // bit depth 8, RGB, deflate, no filter choice, no interlace
  writeChunk(file, "IHDR", header);

  // Each row starts with its filter type, 0 (none).
  const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 3;
  std::vector<unsigned char> raw;
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    raw.push_back(0);
    const unsigned char* row = image.row(y);
    raw.insert(raw.end(), row, row + rowBytes);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK) {
    return false;
  }
  packed.resize(packedSize);
  writeChunk(file, "IDAT", packed);
  writeChunk(file, "IEND", {});
  return static_cast<bool>(file);
}

}  // namespace drawing
