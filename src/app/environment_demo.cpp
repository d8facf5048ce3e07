// The environment demo: the scenery, styled for the stored level the way the match director styles it
// at the start of a match, the see-saw's plank on its pivot and two acrobats in their rest pose.
#include "app/environment_demo.h"

#include <string>
#include <tuple>

#include "engine/log.h"
#include "engine/mesh_shape.h"
#include "engine/random.h"
#include "engine/render/materials.h"
#include "engine/render/render_settings.h"
#include "engine/world.h"
#include "levels/environment_style.h"
#include "scene/jumpers/acrobat_rig.h"
#include "scene/jumpers/jumper_values.h"
#include "scene/scenery/environment_scene.h"
#include "vocabulary/settings_keys.h"

namespace app {
namespace {

using engine::Vector3;

// The style step of a match start: ground, light, sky, mountains, fog and one sky element at random.
void applyStyle(engine::World& world, const scene::EnvironmentParts& parts, const game_flow::EnvironmentStyle& style) {
  const int entry = style.colourIndex;
  parts.ground->getComponent<engine::MeshShape>()->material = parts.groundMaterials[style.groundMaterialIndex];
  parts.light->color = parts.lightColors[entry];
  parts.headerGradiant->color = parts.headerGradiantColor[entry];
  parts.mountainFrontImage->color = parts.mountainFrontColor[entry];
  parts.mountainBackImage->color = parts.mountainBackColor[entry];
  engine::RenderSettings& settings = engine::RenderSettings::of(world);
  settings.fogColor = parts.fogColor[entry];
  settings.fog = true;
  settings.fogMode = engine::FogMode::Linear;
  settings.fogStartDistance = 10.0f;
  settings.fogEndDistance = 45.0f;
  settings.haloStrength = 0.375f;
  settings.flareFadeSpeed = 3.0f;
  settings.flareStrength = 1.0f;
  engine::GameObject& shown = *parts.skyElements[engine::Random::range(0, scene::kSkyElementCount)];
  shown.setActive(true);
  engine::Log::debug("Colour entry " + std::to_string(entry) + ", ground " + parts.groundMaterials[style.groundMaterialIndex] +
                     ", sky element " + shown.name);
}

void shape(engine::World& world, const char* name, engine::Primitive primitive, Vector3 size, const char* material,
           Vector3 position, Vector3 euler = Vector3(0.0f)) {
  engine::GameObject& object = world.createObject(name);
  object.transform().localPosition = position;
  object.transform().setLocalEulerAngles(euler);
  object.addComponent<engine::MeshShape>(primitive, size, material);
}

}  // namespace

void styleForStoredLevel(engine::World& world, const scene::EnvironmentParts& parts) {
  applyStyle(world, parts,
             game_flow::environmentStyleForLevel(keys::read(keys::LEVEL)).value_or(game_flow::EnvironmentStyle{0, 16}));
}

void buildEnvironmentDemo(engine::World& world) {
  const scene::EnvironmentParts parts = scene::buildEnvironment(world);
  styleForStoredLevel(world, parts);

  engine::Materials& materials = engine::Materials::of(world);
  materials.define("Demo Plank", {{0.86f, 0.58f, 0.32f, 1.0f}, nullptr});
  materials.define("Demo Pivot", {{0.55f, 0.56f, 0.62f, 1.0f}, nullptr});
  materials.define(std::string(scene::kSkinMaterial), {{0.96f, 0.76f, 0.62f, 1.0f}, nullptr});
  materials.define(std::string(scene::kShoeMaterial), {{0.20f, 0.20f, 0.26f, 1.0f}, nullptr});
  materials.define("Demo Costume Blue", {{0.18f, 0.55f, 1.0f, 1.0f}, nullptr});
  materials.define("Demo Costume Red", {{1.0f, 0.36f, 0.30f, 1.0f}, nullptr});

  // The see-saw as the match builds it: the pivot on the ground at the origin, the plank on top.
  namespace jumper = scene::jumper_values;
  shape(world, "Pivot", engine::Primitive::Cylinder, {0.6f, jumper::kPivotHeight, 0.9f}, "Demo Pivot",
        {0.0f, jumper::kPivotHeight / 2.0f, 0.0f});
  shape(world, "Plank", engine::Primitive::Box, jumper::kPlankSize, "Demo Plank", {0.0f, jumper::kPivotHeight, 0.0f});
  for (const auto& [name, costume, x] : {std::tuple{"Player", "Demo Costume Blue", jumper::kStandX},
                                         std::tuple{"Player (1)", "Demo Costume Red", -jumper::kStandX}}) {
    engine::GameObject& acrobat = scene::buildAcrobatRig(world, name, costume);
    acrobat.transform().localPosition = {x, jumper::kStandHeight, 0.0f};
    // Side on to the camera, facing each other across the plank.
    acrobat.transform().setLocalEulerAngles({0.0f, x > 0.0f ? -90.0f : 90.0f, 0.0f});
  }
}

}  // namespace app
