// The picture table: one process-wide table, as pictures are assets that outlive scene reloads.
#include "engine/ui/pictures.h"

#include <map>

namespace engine {
namespace {

struct Entry {
  Picture picture;
  std::uint64_t generation = 0;
};

std::map<std::string, Entry, std::less<>>& table() {
  static std::map<std::string, Entry, std::less<>> pictures;
  return pictures;
}

}  // namespace

void Pictures::define(const std::string& name, Picture picture) {
  static std::uint64_t lastGeneration = 0;
  table()[name] = {std::move(picture), ++lastGeneration};
}

const Picture* Pictures::find(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : &it->second.picture;
}

std::uint64_t Pictures::generation(std::string_view name) {
  auto it = table().find(name);
  return it == table().end() ? 0 : it->second.generation;
}

}  // namespace engine
