// The picture table: one process-wide table, as pictures are assets that outlive scene reloads.
#include "engine/ui/pictures.h"

#include <map>
#include <utility>

#include "engine/ui/picture_cache.h"

namespace engine {
namespace {

struct Entry {
  Picture picture;
  Pictures::Painter paint;  // set while the picture is only promised
  bool warmed = false;      // a promise that warmCache has already seen to
  std::uint64_t generation = 0;
};

std::map<std::string, Entry, std::less<>>& table() {
  static std::map<std::string, Entry, std::less<>> pictures;
  return pictures;
}

PictureCache& cache() {
  static PictureCache kept;
  return kept;
}

std::uint64_t nextGeneration() {
  static std::uint64_t lastGeneration = 0;
  return ++lastGeneration;
}

}  // namespace

void Pictures::define(const std::string& name, Picture picture) {
  table()[name] = {std::move(picture), nullptr, false, nextGeneration()};
}

void Pictures::defineOnce(const std::string& name, Painter paint) {
  if (!has(name)) table()[name] = {Picture{}, std::move(paint), false, nextGeneration()};
}

bool Pictures::has(std::string_view name) { return table().find(name) != table().end(); }

const Picture* Pictures::find(std::string_view name) {
  auto it = table().find(name);
  if (it == table().end()) return nullptr;
  Entry& entry = it->second;
  if (entry.paint) {
    if (std::optional<Picture> kept = cache().read(it->first)) {
      entry.picture = std::move(*kept);
    } else {
      entry.picture = entry.paint();
      cache().write(it->first, entry.picture);
    }
    entry.paint = nullptr;
  }
  return &entry.picture;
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
    if (!entry.paint || entry.warmed) continue;
    entry.warmed = true;
    if (cache().holds(name)) continue;
    cache().write(name, entry.paint());
    return true;
  }
  return false;
}

}  // namespace engine
