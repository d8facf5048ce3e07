// The picture table: every picture the interface shows, by name (button faces, badges, icons). Pictures
// are made in code (see picture_painting.h) and promised at start-up; each is painted the first time
// something shows it, or read back from the picture cache when an earlier run painted it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/ui_painter.h"

namespace engine {

class Pictures {
 public:
  // Makes a picture from nothing but the values it holds: it may run long after the scene that promised it.
  using Painter = std::function<Picture()>;

  // Defines or replaces a picture; images showing that name show the new one from the next frame.
  static void define(const std::string& name, Picture picture);
  // Promises `name`, to be painted by `paint` when first looked up, unless the name is defined already.
  static void defineOnce(const std::string& name, Painter paint);
  // Whether a picture goes by that name, painted or promised; never paints.
  static bool has(std::string_view name);
  // nullptr when nothing goes by that name. A promised picture is painted (or read from the cache) first.
  static const Picture* find(std::string_view name);
  // Lets a promised picture's pixels go once its texture is made: the next find reads the cache again (or
  // paints it again). A picture defined outright stays.
  static void release(std::string_view name);
  // Different after every define of that name (0 for an unknown name), so a cached texture can tell it is stale.
  static std::uint64_t generation(std::string_view name);

  // Keeps promised pictures, once painted, as files in `folder` for the build that `stamp` names (see
  // picture_cache.h); an empty folder keeps nothing.
  static void useCache(const std::filesystem::path& folder, std::string stamp);
  // Paints one promised picture that the cache lacks into the cache, without keeping it in memory; false
  // when there is none left. A window calls it in the idle end of frames, so that even on a first start a
  // picture is in the cache before it is first shown.
  static bool warmCache();
};

}  // namespace engine
