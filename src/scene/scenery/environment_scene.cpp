// Building the scenery. It starts in the first morning's look (colour entry 16, the meadow); the match
// director's style step then picks the entries of the player's level from the palettes handed back here.
#include "scene/scenery/environment_scene.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/mesh_shape.h"
#include "engine/render/materials.h"
#include "engine/render/render_settings.h"
#include "engine/ui/pictures.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "scene/scenery/crowd.h"
#include "scene/scenery/environment_values.h"
#include "scene/scenery/ground_textures.h"
#include "scene/scenery/palettes.h"
#include "scene/scenery/scenery_pictures.h"
#include "scene/scenery/sky_backdrop.h"

namespace scene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace values = environment_values;
namespace pictures = scenery_pictures;

static_assert(kPaletteSize == palettes::kEntries);
static_assert(kGroundMaterialCount == palettes::kGroundKinds);

// The look the scene has before any style is applied: the first levels'.
constexpr int kFirstLevelsEntry = 16;

constexpr const char* kGradientPicture = "Sky Gradient";
constexpr const char* kBackMountainsPicture = "Mountains Back";
constexpr const char* kFrontMountainsPicture = "Mountains Front";

// The sky's pictures go into the picture table once per program; a scene reload finds them there.
void definePictures() {
  using engine::Pictures;
  const float visibleSky = engine::kReferenceHeight / 2.0f;
  const float opaqueShare = values::kSkyAboveCanvas / (values::kSkyAboveCanvas + visibleSky);
  Pictures::defineOnce(kGradientPicture, [=] { return pictures::skyGradient(opaqueShare); });
  // Two reference pixels to a picture pixel.
  auto pixels = [](float referencePixels) { return static_cast<int>(referencePixels / 2.0f); };
  const int width = pixels(engine::kReferenceWidth + 2.0f * values::kSkyOverhang);
  Pictures::defineOnce(kBackMountainsPicture, [=] {
    return pictures::mountains(pictures::Range::Back, width, pixels(values::kBackMountainHeight),
                               pixels(values::kBackMountainFoot));
  });
  Pictures::defineOnce(kFrontMountainsPicture, [=] {
    return pictures::mountains(pictures::Range::Front, width, pixels(values::kFrontMountainHeight),
                               pixels(values::kFrontMountainFoot));
  });
  Pictures::defineOnce("Sky Sun", pictures::sun);
  Pictures::defineOnce("Sky Moon", pictures::moon);
  Pictures::defineOnce("Sky Balloon", pictures::balloon);
  Pictures::defineOnce("Sky Birds", pictures::birds);
  Pictures::defineOnce("Sky Stars", pictures::stars);
  for (int variant = 0; variant < 3; ++variant) {
    Pictures::defineOnce("Sky Cloud " + std::to_string(variant + 1), [variant] { return pictures::cloud(variant); });
  }
}

void defineGroundMaterials(engine::World& world, EnvironmentParts& parts) {
  engine::Materials& materials = engine::Materials::of(world);
  const auto& looks = palettes::groundLooks();
  const Vector2 tiling{values::kGroundWidth / values::kGroundTile,
                       (values::kGroundFarZ - values::kGroundNearZ) / values::kGroundTile};
  for (int i = 0; i < kGroundMaterialCount; ++i) {
    const std::string name(looks[i].material);
    materials.define(name, {looks[i].color, groundTexture(i), tiling});
    parts.groundMaterials[i] = name;
  }
}

// A piece of the sky canvas: pinned to the horizon's centre unless anchors are set afterwards.
engine::UiRect& skyPiece(GameObject& object, Vector2 position, Vector2 size) {
  auto& rect = object.addComponent<engine::UiRect>();
  rect.setAnchor({0.5f, 0.5f});
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

engine::Image& skyImage(engine::World& world, const std::string& name, GameObject& parent, const std::string& sprite,
                        Vector2 position, Vector2 size) {
  GameObject& object = world.createObject(name, &parent);
  skyPiece(object, position, size);
  auto& image = object.addComponent<engine::Image>();
  image.sprite = sprite;
  image.raycastTarget = false;
  return image;
}

// A full-width band of the sky resting on the horizon (its foot `below` it), reaching past both sides.
engine::Image& skyBand(engine::World& world, const std::string& name, GameObject& parent, const std::string& sprite,
                       float below, float height, Vector2 anchorsY) {
  engine::Image& image = skyImage(world, name, parent, sprite, {0.0f, -below}, {2.0f * values::kSkyOverhang, height});
  auto* rect = image.gameObject().getComponent<engine::UiRect>();
  rect->anchorMin = {0.0f, anchorsY.x};
  rect->anchorMax = {1.0f, anchorsY.y};
  rect->pivot = {0.5f, 0.0f};
  return image;
}

// How an element follows the time of day (see SkyBackdrop::Element).
struct SkyElementLook {
  bool lit;
  float alphaByDay;
  float alphaByNight;
};

// Records one of the six sky elements, hidden until the match director shows one.
struct SkyElements {
  EnvironmentParts& parts;
  SkyBackdrop& backdrop;

  void add(int index, GameObject& element, std::initializer_list<engine::Image*> images,
           const SkyElementLook& look) const {
    // The pictures carry their own colours; the images only dim and tint them.
    for (engine::Image* image : images) {
      backdrop.elements.push_back({*image, Color{}, look.lit, look.alphaByDay, look.alphaByNight});
    }
    element.setActive(false);
    parts.skyElements[index] = element;
  }
};

// The far sky elements, behind the mountains. Positions are from the horizon's centre, inside or outside
// the jumpers' columns (about 320 reference pixels either side of the centre) rather than on them, and
// below the bar of scores and timer at the top. The titles are outlined, so they read over these.
void buildFarSkyElements(engine::World& world, GameObject& sky, const SkyElements& elements) {
  // The sun takes the light's colour: gold in the morning, orange at sunset; at night it is a dim disc.
  engine::Image& sun = skyImage(world, "Sun", sky, "Sky Sun", {250.0f, 520.0f}, {340.0f, 340.0f});
  elements.add(0, sun.gameObject(), {&sun}, {true, 1.0f, 0.45f});

  GameObject& clouds = world.createObject("Clouds", &sky);
  skyPiece(clouds, {0.0f, 0.0f}, {engine::kReferenceWidth, engine::kReferenceHeight});
  engine::Image& cloudA = skyImage(world, "Cloud 1", clouds, "Sky Cloud 1", {-250.0f, 600.0f}, {440.0f, 220.0f});
  engine::Image& cloudB = skyImage(world, "Cloud 2", clouds, "Sky Cloud 2", {290.0f, 430.0f}, {340.0f, 160.0f});
  engine::Image& cloudC = skyImage(world, "Cloud 3", clouds, "Sky Cloud 3", {150.0f, 760.0f}, {500.0f, 176.0f});
  elements.add(1, clouds, {&cloudA, &cloudB, &cloudC}, {true, 0.96f, 0.85f});

  // A pale day moon, bright at night; it keeps its own colour.
  engine::Image& moon = skyImage(world, "Moon", sky, "Sky Moon", {-260.0f, 590.0f}, {220.0f, 220.0f});
  elements.add(4, moon.gameObject(), {&moon}, {false, 0.55f, 1.0f});

  // Stars over the whole upper sky, lost in daylight.
  engine::Image& stars = skyImage(world, "Stars", sky, "Sky Stars", {0.0f, 620.0f}, {engine::kReferenceWidth, 740.0f});
  elements.add(5, stars.gameObject(), {&stars}, {false, 0.0f, 1.0f});
}

// The balloon and the birds fly nearer than the mountains, in front of them, low in the sky: above the
// horizon by no more than environment_values::kNearSkyTop, under the titles, the unlock badge and the
// result panels' emblems (which they would cross higher up), and behind the menus' cards.
void buildNearSkyElements(engine::World& world, GameObject& sky, const SkyElements& elements) {
  engine::Image& balloon = skyImage(world, "Balloon", sky, "Sky Balloon", values::kBalloonAt, values::kBalloonSize);
  elements.add(2, balloon.gameObject(), {&balloon}, {true, 1.0f, 1.0f});

  engine::Image& birds = skyImage(world, "Birds", sky, "Sky Birds", values::kBirdsAt, values::kBirdsSize);
  elements.add(3, birds.gameObject(), {&birds}, {false, 0.9f, 0.7f});
}

void buildSky(engine::World& world, EnvironmentParts& parts) {
  definePictures();
  GameObject& sky = world.createObject("Sky Canvas");
  auto& canvas = sky.addComponent<engine::Canvas>();
  canvas.behindScene = true;
  // Scaled with the window's height like the 3D view, so the mountains keep standing on the ground's end.
  canvas.shortestHeight = engine::kReferenceHeight;
  parts.skyCanvas = canvas;
  auto& backdrop = sky.addComponent<SkyBackdrop>();
  backdrop.camera = parts.camera;
  backdrop.light = parts.light;

  engine::Image& gradient =
      skyBand(world, "Header Gradient", sky, kGradientPicture, 0.0f, values::kSkyAboveCanvas, {0.5f, 1.0f});
  gradient.color = parts.headerGradiantColor[kFirstLevelsEntry];
  parts.headerGradiant = gradient;

  const SkyElements elements{parts, backdrop};
  buildFarSkyElements(world, sky, elements);

  engine::Image& back = skyBand(world, "Mountains Back", sky, kBackMountainsPicture, values::kBackMountainFoot,
                                values::kBackMountainHeight, {0.5f, 0.5f});
  back.color = parts.mountainBackColor[kFirstLevelsEntry];
  parts.mountainBackImage = back;
  engine::Image& front = skyBand(world, "Mountains Front", sky, kFrontMountainsPicture, values::kFrontMountainFoot,
                                 values::kFrontMountainHeight, {0.5f, 0.5f});
  front.color = parts.mountainFrontColor[kFirstLevelsEntry];
  parts.mountainFrontImage = front;
  buildNearSkyElements(world, sky, elements);
}

void buildCamera(engine::World& world, EnvironmentParts& parts) {
  GameObject& object = world.createObject("Main Camera");
  object.tag = "MainCamera";
  object.transform().localPosition = values::kCameraStart;
  auto& camera = object.addComponent<engine::Camera>();
  camera.fieldOfView = values::kFieldOfView;
  camera.backgroundColor = parts.fogColor[kFirstLevelsEntry];
  auto& script = object.addComponent<presentation::CameraScript>();
  script.followingYOffset = values::kFollowingYOffset;
  script.gameCamera = camera;
  script.zoom = values::kFieldOfView;
  script.normal = values::kFieldOfView;
  script.smooth = values::kCameraSmooth;
  parts.mainCamera = object;
  parts.camera = camera;
  parts.cameraScript = script;
}

void buildLight(engine::World& world, EnvironmentParts& parts) {
  GameObject& object = world.createObject("Directional Light");
  object.transform().setLocalEulerAngles(values::kLightEuler);
  auto& light = object.addComponent<engine::Light>();
  light.color = parts.lightColors[kFirstLevelsEntry];
  parts.directionalLight = object;
  parts.light = light;
}

void buildGround(engine::World& world, EnvironmentParts& parts) {
  GameObject& ground = world.createObject("Ground");
  const float depth = values::kGroundFarZ - values::kGroundNearZ;
  ground.transform().localPosition = {0.0f, values::kGroundHeight, (values::kGroundFarZ + values::kGroundNearZ) / 2.0f};
  ground.addComponent<engine::MeshShape>(engine::Primitive::Plane, Vector3(values::kGroundWidth, 0.0f, depth),
                                         parts.groundMaterials[0]);
  parts.ground = ground;
}

void setAir(engine::World& world, const EnvironmentParts& parts) {
  engine::RenderSettings& settings = engine::RenderSettings::of(world);
  settings.fog = true;
  settings.fogMode = engine::FogMode::Linear;
  settings.fogColor = parts.fogColor[kFirstLevelsEntry];
  settings.fogStartDistance = values::kFogStart;
  settings.fogEndDistance = values::kFogEnd;
  const Vector3 ambient = values::kAmbientLight;
  settings.ambientLight = {ambient.x, ambient.y, ambient.z, 1.0f};
}

void buildSpectators(engine::World& world, EnvironmentParts& parts) {
  defineCrowdMaterials(world);
  auto controller = loadSpectatorController(engine::localAssetsPath());
  // Without its animation file the crowd is still there, only motionless.
  if (!controller) engine::Log::debug("The crowd sits still: " + controller.error);
  parts.crowd = buildCrowd(world, controller.value);
}

}  // namespace

EnvironmentParts buildEnvironment(engine::World& world) {
  EnvironmentParts parts;
  parts.lightColors = palettes::lightColors();
  parts.fogColor = palettes::fogColors();
  parts.mountainFrontColor = palettes::mountainFrontColors();
  parts.mountainBackColor = palettes::mountainBackColors();
  parts.headerGradiantColor = palettes::skyGradientColors();
  defineGroundMaterials(world, parts);
  setAir(world, parts);
  buildCamera(world, parts);
  buildLight(world, parts);
  buildGround(world, parts);
  buildSky(world, parts);
  buildSpectators(world, parts);
  return parts;
}

}  // namespace scene
