// The match director dresses the scene in its level's colours: ground material, sunlight, sky gradient,
// mountains and fog from the palettes, fixed fog distances, and one of the sky decorations.
#include <vector>

#include "engine/mesh_shape.h"
#include "engine/random.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"

namespace game_flow {
namespace {

// The palette entry at `index`; nothing for an index the palette does not have (a scene fault).
template <class T>
const T* entry(const std::vector<T>& palette, int index) {
  if (index < 0 || static_cast<size_t>(index) >= palette.size()) return nullptr;
  return &palette[static_cast<size_t>(index)];
}

void tint(const engine::Handle<engine::Image>& image, const std::vector<engine::Color>& palette, int index) {
  if (const engine::Color* color = entry(palette, index); color && image) image->color = *color;
}

}  // namespace

void GameManager::SetEnvironmentColorStyle() {
  if (const std::string* material = entry(groundMaterials, groundMaterialIndex); material && ground) {
    if (auto* shape = ground->getComponent<engine::MeshShape>()) shape->material = *material;
  }
  if (const engine::Color* color = entry(lightColors, lightColorIndex); color && directionalLight) {
    directionalLight->color = *color;
  }
  tint(headerGradiant, headerGradiantColor, gradiantColorIndex);
  tint(mountainFrontImage, mountainFrontColor, mountainFrontColorIndex);
  tint(mountainBackImage, mountainBackColor, mountainBackColorIndex);

  engine::RenderSettings& settings = engine::RenderSettings::of(gameObject().world());
  if (const engine::Color* color = entry(fogColor, fogColorIndex)) settings.fogColor = *color;
  // Fog from 10 to 45 matches the camera's distance: the crowd and the mountains fade, the jumpers stay crisp.
  settings.fog = true;
  settings.fogMode = engine::FogMode::Linear;
  settings.fogStartDistance = 10.0f;
  settings.fogEndDistance = 45.0f;
  settings.haloStrength = 0.375f;
  settings.flareFadeSpeed = 3.0f;
  settings.flareStrength = 1.0f;

  const int sky = engine::Random::range(0, 6);
  if (static_cast<size_t>(sky) < skyElements.size() && skyElements[static_cast<size_t>(sky)]) {
    skyElements[static_cast<size_t>(sky)]->setActive(true);
  }
}

}  // namespace game_flow
