// The cache's files: a header naming the build and the picture and giving its size, then its RGBA bytes.
#include "engine/ui/picture_cache.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr const char* kMagic = "seesaw picture";
// The widest or tallest picture a file may hold, in pixels. The game paints none wider than 2300 (the
// mountain bands); the bound keeps a damaged size line's product, and what a reader reserves for it, small.
constexpr int kLargestSide = 8192;

}  // namespace

PictureCache::PictureCache(std::filesystem::path folder, std::string stamp)
    : folder_(std::move(folder)), stamp_(std::move(stamp)) {}

// A file name per picture name, as the names hold spaces and slashes; the header names the picture in full.
std::filesystem::path PictureCache::file(const std::string& name) const {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  std::ostringstream file;
  file << std::hex << hash << ".picture";
  return folder_ / file.str();
}

// The header is believed only as far as the file bears it out: the sizes lie within the bound and the bytes
// after the header are exactly the pixels they promise, so a damaged size line costs a repaint and never
// a reservation of memory for pixels that are not there.
bool PictureCache::openHeader(const std::string& name, std::ifstream& in, Picture& size) const {
  if (folder_.empty()) return false;
  in.open(file(name), std::ios::binary);
  std::string magic, stamp, storedName;
  if (!std::getline(in, magic) || !std::getline(in, stamp) || !std::getline(in, storedName)) return false;
  if (magic != kMagic || stamp != stamp_ || storedName != name) return false;
  if (!(in >> size.width >> size.height) || in.get() != '\n') return false;
  if (size.width <= 0 || size.height <= 0 || size.width > kLargestSide || size.height > kLargestSide) return false;
  const std::streamoff start = in.tellg();
  in.seekg(0, std::ios::end);
  const std::streamoff pixelBytes = in.tellg() - start;
  in.seekg(start);
  return in && pixelBytes == static_cast<std::streamoff>(size.width) * size.height * 4;
}

bool PictureCache::holds(const std::string& name) const {
  std::ifstream in;
  Picture size;
  return openHeader(name, in, size);
}

std::optional<Picture> PictureCache::read(const std::string& name) const {
  std::ifstream in;
  Picture picture;
  if (!openHeader(name, in, picture)) return std::nullopt;
  picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
  if (!in.read(reinterpret_cast<char*>(picture.rgba.data()), static_cast<std::streamsize>(picture.rgba.size()))) {
    return std::nullopt;
  }
  return picture;
}

// Written under a passing name and then renamed, so a reader never sees half a picture.
void PictureCache::write(const std::string& name, const Picture& picture) const {
  if (folder_.empty() || picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) {
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  const std::filesystem::path target = file(name);
  std::filesystem::path passing = target;
  passing += ".part";
  {
    std::ofstream out(passing, std::ios::binary | std::ios::trunc);
    out << kMagic << '\n' << stamp_ << '\n' << name << '\n' << picture.width << ' ' << picture.height << '\n';
    out.write(reinterpret_cast<const char*>(picture.rgba.data()), static_cast<std::streamsize>(picture.rgba.size()));
    if (!out) return;
  }
  std::filesystem::rename(passing, target, error);
}

}  // namespace engine
