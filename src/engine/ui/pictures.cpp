// The picture table: one process-wide table, as pictures are assets that outlive scene reloads.
#include "engine/ui/pictures.h"

#include <map>
#include <utility>

#include "engine/ui/picture_cache.h"

namespace engine {
namespace {

struct Entry {
  Picture picture;
  Pictures::Painter paint;  // set for a promised picture
  bool painted = false;     // whether `picture` holds a promised picture's pixels
  bool warmed = false;      // a promise that warmCache has already seen to
  std::uint64_t generation = 0;
};

// The `std::less<>` comparator lets a string_view be looked up without building a string. Map
// nodes stay put, so a pointer from `find` survives later additions.
std::map<std::string, Entry, std::less<>>& table() {
  static std::map<std::string, Entry, std::less<>> pictures;
  return pictures;
}

PictureCache& cache() {
  static PictureCache kept;
  return kept;
}

// One counter serves all names and starts at 1, which leaves 0 free for unknown names.
std::uint64_t nextGeneration() {
  static std::uint64_t lastGeneration = 0;
  return ++lastGeneration;
}

}  // namespace

void Pictures::define(const std::string& name, Picture picture) {
  // Marked painted with no painter, so `find` never calls the empty function and `release` leaves
  // the pixels alone.
  table()[name] = {std::move(picture), nullptr, true, false, nextGeneration()};
}

void Pictures::defineOnce(const std::string& name, Painter paint) {
  if (!has(name)) table()[name] = {Picture{}, std::move(paint), false, false, nextGeneration()};
}

bool Pictures::has(std::string_view name) { return table().find(name) != table().end(); }

const Picture* Pictures::find(std::string_view name) {
  auto it = table().find(name);
  if (it == table().end()) return nullptr;
  Entry& entry = it->second;
  if (!entry.painted) {
    if (std::optional<Picture> kept = cache().read(it->first)) {
      entry.picture = std::move(*kept);
    } else {
      entry.picture = entry.paint();
      cache().write(it->first, entry.picture);
    }
    // Set last: if painting throws, the entry still counts as unpainted and the next `find` tries
    // again.
    entry.painted = true;
  }
  return &entry.picture;
}

void Pictures::release(std::string_view name) {
  auto it = table().find(name);
  if (it == table().end() || !it->second.paint || !it->second.painted) return;
  // The generation stays as it was, so a texture made from these pixels still counts as current.
  it->second.picture = Picture{};
  it->second.painted = false;
}

std::uint64_t Pictures::generation(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? 0 : it->second.generation;
}

void Pictures::useCache(const std::filesystem::path& folder, std::string stamp) {
  cache() = folder.empty() ? PictureCache{} : PictureCache{folder, std::move(stamp)};
}

bool Pictures::warmCache() {
  if (!cache().keeps()) return false;
  for (auto& [name, entry] : table()) {
    if (!entry.paint || entry.painted || entry.warmed) continue;
    // Marked before the cache check, so each promise is tried once even if the write fails. With
    // a, b and c promised and a already cached, the first call skips a and paints b, the second
    // paints c, the third returns false.
    entry.warmed = true;
    if (cache().holds(name)) continue;
    cache().write(name, entry.paint());
    return true;
  }
  return false;
}

}  // namespace engine
