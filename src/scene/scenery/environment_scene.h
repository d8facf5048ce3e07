// The scenery around the see-saw: the camera and its behaviour, the sun, the ground, the mountains, the sky
// and the crowd, with the palettes that take the scene from a bright morning at level 1 to night at 81.
#pragma once

#include <array>
#include <string>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_painter.h"
#include "presentation/camera_script.h"

namespace engine {
class World;
}

namespace scene {

// Entries of each colour palette, indexed by the colour index of the level bands (16 = morning, 0 = night).
inline constexpr int kPaletteSize = 17;
// Ground materials, indexed by the ground index of the level bands.
inline constexpr int kGroundMaterialCount = 7;
inline constexpr int kSkyElementCount = 6;

struct EnvironmentParts {
  engine::Handle<engine::GameObject> mainCamera;
  engine::Handle<engine::Camera> camera;
  engine::Handle<presentation::CameraScript> cameraScript;
  engine::Handle<engine::GameObject> directionalLight;
  engine::Handle<engine::GameObject> ground;
  engine::Handle<engine::Image> mountainFrontImage;
  engine::Handle<engine::Image> mountainBackImage;
  engine::Handle<engine::Image> headerGradiant;
  std::array<engine::Handle<engine::GameObject>, kSkyElementCount> skyElements;

  // What the match director's style step picks from (its fields of the same names).
  std::array<std::string, kGroundMaterialCount> groundMaterials;
  std::array<engine::Color, kPaletteSize> lightColors;
  std::array<engine::Color, kPaletteSize> fogColor;
  std::array<engine::Color, kPaletteSize> mountainFrontColor;
  std::array<engine::Color, kPaletteSize> mountainBackColor;
  std::array<engine::Color, kPaletteSize> headerGradiantColor;

  engine::Handle<engine::Light> light;  // the light of `directionalLight`
  // The sky behind the scene: drawn after the clear and before the 3D shapes. It holds the gradient, the
  // sky elements and the two mountain ranges, in that order (back to front).
  engine::Handle<engine::Canvas> skyCanvas;
  engine::Handle<engine::GameObject> crowd;  // the spectators' parent, behind the see-saw
};

EnvironmentParts buildEnvironment(engine::World& world);

}  // namespace scene
