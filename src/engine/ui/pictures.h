// The picture table: every picture the interface shows, by name (button faces, badges, icons). Pictures
// are made in code (see picture_painting.h) and defined once at start-up; images name them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/ui_painter.h"

namespace engine {

class Pictures {
 public:
  // Defines or replaces a picture; images showing that name show the new one from the next frame.
  static void define(const std::string& name, Picture picture);
  // nullptr when nothing goes by that name.
  static const Picture* find(std::string_view name);
  // Different after every define of that name (0 for an unknown name), so a cached texture can tell it is stale.
  static std::uint64_t generation(std::string_view name);
};

}  // namespace engine
