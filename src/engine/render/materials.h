// The scene's materials by name: a colour and an optional picture. Shapes name their material; the scene
// builder defines the names. An unknown name draws magenta, so a typo shows on screen, and is logged once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/math.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class World;

struct Material {
  Color color;
  // Multiplied by the colour; wraps around each face of the shape. Null: the colour alone.
  std::shared_ptr<const Picture> texture;
  // How many times the picture repeats across a face (a wide ground shows many tiles, not one blur).
  Vector2 tiling{1.0f, 1.0f};
};

class Materials {
 public:
  static constexpr Color kMissing{1.0f, 0.0f, 1.0f, 1.0f};

  // The materials of the current world.
  static Materials& current();
  static Materials& of(World& world);

  // Defines or replaces a material.
  void define(const std::string& name, Material material);
  bool has(std::string_view name) const;
  // The named material, or magenta for a name never defined (logged the first time it is asked for).
  const Material& get(std::string_view name);

 private:
  std::unordered_map<std::string, Material> byName_;
  std::unordered_set<std::string> reportedMissing_;
  Material missing_{kMissing, nullptr, {1.0f, 1.0f}};
};

}  // namespace engine
