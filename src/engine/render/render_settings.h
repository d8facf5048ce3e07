// The scene's look beyond its objects: linear fog, the ambient light, and the halo and flare values the
// match director sets with each level's style (kept for the scene to read; no halos or flares are drawn).
#pragma once

#include "engine/ui/ui_painter.h"

namespace engine {

class World;

enum class FogMode { Linear };

struct RenderSettings {
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  // Scene units from the camera: fully clear before the start, fully fog colour past the end.
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  float haloStrength = 0.5f;
  float flareStrength = 1.0f;
  float flareFadeSpeed = 3.0f;
  // Light that reaches every face, sunlit or not, so the shaded side of a jumper is never black.
  Color ambientLight{0.4f, 0.4f, 0.42f, 1.0f};

  // The settings of the current world.
  static RenderSettings& current();
  static RenderSettings& of(World& world);
};

}  // namespace engine
