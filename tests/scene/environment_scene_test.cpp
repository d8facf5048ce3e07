// The scenery as the rest of the scene uses it: the camera the jumpers drive, everything the match
// director's style step colours, and the sky canvas laid out behind the scene around the horizon.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/mesh_shape.h"
#include "engine/render/materials.h"
#include "engine/render/render_settings.h"
#include "engine/ui/pictures.h"
#include "engine/ui/ui_rect.h"
#include "environment_fixture.h"
#include "scene/scenery/palettes.h"

namespace {

using engine::Color;
using engine::Vector3;
using scene_testing::EnvironmentTest;

// Compares exactly, with no tolerance, so it suits colours that are handed on unchanged and not
// ones that have been computed or eased.
bool same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The root canvas above an object, or nullptr.
const engine::Canvas* canvasOf(const engine::GameObject& object) {
  // The walk starts at the object itself and stops at the first canvas it meets, so with nested
  // canvases the nearest one is returned.
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    if (const auto* canvas = t->gameObject().getComponent<engine::Canvas>()) return canvas;
  }
  return nullptr;
}

TEST_F(EnvironmentTest, TheMainCameraFollowsAJumpersHeightFromTheSideAndZoomsTheViewTheScreenShows) {
  build();
  // The tag lookup and the camera lookup must both lead to the parts handed out, or code that
  // finds the camera one way would drive a different one from code that finds it the other way.
  ASSERT_EQ(world.findWithTag("MainCamera"), parts.mainCamera.get());
  ASSERT_EQ(engine::Camera::mainIn(world), parts.camera.get());
  const Vector3 forward = parts.mainCamera->transform().forward();
  // For a direction of length 1, a z within 0.0001 of 1 leaves a tilt of at most about 0.8
  // degrees.
  EXPECT_NEAR(forward.z, 1.0f, 1e-4f) << "it looks straight along +z, so the horizon stays on the centre line";

  engine::GameObject& jumper = world.createObject("Player");
  jumper.transform().localPosition = {3.5f, 10.0f, 0.0f};
  parts.cameraScript->target = jumper;
  // Two seconds at 60 frames a second give the camera time to settle. The jumper is at height 10,
  // so the eye must come to rest at 12, while its z stays at -18 whatever the jumper does.
  runFrames(120);
  const Vector3 eye = parts.mainCamera->transform().position();
  EXPECT_NEAR(eye.y, 12.0f, 0.01f) << "two above the jumper";
  EXPECT_NEAR(eye.z, -18.0f, 1e-4f);
  EXPECT_NEAR(parts.camera->fieldOfView, 60.0f, 0.01f);

  parts.cameraScript->SwitchToZoomOut();
  runFrames(180);
  // The tolerance is ten times that of the resting view above, so after three seconds the ease may
  // still have up to a tenth of a degree to go.
  EXPECT_NEAR(parts.camera->fieldOfView, 75.0f, 0.1f) << "the zoom eases the camera the scene is seen through";
}

TEST_F(EnvironmentTest, TheStyleStepFindsEveryThingItColoursAndTheSevenGroundMaterials) {
  build();
  const auto* groundShape = parts.ground->getComponent<engine::MeshShape>();
  ASSERT_NE(groundShape, nullptr);
  EXPECT_EQ(groundShape->material, parts.groundMaterials[0]);
  // A set drops repeated names, so a size of seven also proves that no material is listed twice.
  std::set<std::string> names(parts.groundMaterials.begin(), parts.groundMaterials.end());
  EXPECT_EQ(names.size(), 7u);
  engine::Materials& materials = engine::Materials::of(world);
  for (const std::string& name : parts.groundMaterials) {
    // Presence is asserted before the material is fetched, so a missing one ends the test with its
    // name.
    ASSERT_TRUE(materials.has(name)) << name;
    EXPECT_NE(materials.get(name).texture, nullptr) << name << " has a grain";
  }

  ASSERT_TRUE(parts.light);
  // The light component and the light's object are handed out separately. Comparing ids shows that
  // they belong together.
  EXPECT_EQ(parts.light->gameObject().instanceId(), parts.directionalLight->instanceId());
  EXPECT_EQ(engine::Light::mainIn(world), parts.light.get());

  for (const engine::Image* image :
       {parts.headerGradiant.get(), parts.mountainFrontImage.get(), parts.mountainBackImage.get()}) {
    ASSERT_NE(image, nullptr);
    EXPECT_NE(engine::Pictures::find(image->sprite), nullptr) << image->gameObject().name;
    EXPECT_EQ(canvasOf(image->gameObject()), parts.skyCanvas.get());
    // The sky is only a backdrop, so its pictures must not catch the pointer.
    EXPECT_FALSE(image->raycastTarget);
  }
  EXPECT_TRUE(parts.skyCanvas->behindScene);

  // Collecting ids shows up an element handed out twice: six handles to fewer than six objects
  // would make the set too small.
  std::set<engine::InstanceId> elements;
  for (const auto& element : parts.skyElements) {
    ASSERT_TRUE(element);
    elements.insert(element->instanceId());
    EXPECT_FALSE(element->activeSelf()) << element->name << " waits for the director to show it";
    EXPECT_EQ(canvasOf(*element), parts.skyCanvas.get()) << element->name;
    EXPECT_FALSE(element->getComponentsInChildren<engine::Image>(true).empty()) << element->name;
  }
  EXPECT_EQ(elements.size(), 6u);
}

TEST_F(EnvironmentTest, ThePalettesHandedToTheDirectorAreTheScenesAndItStartsInTheFirstMorningsLook) {
  build();
  namespace palettes = scene::palettes;
  // Each row pairs the array given to the director with the palette it must equal. The first
  // member is a reference into the fixture's parts, which outlive this table.
  const struct {
    const char* name;
    const std::array<Color, scene::kPaletteSize>& handed;
    const palettes::Palette& palette;
  } pairs[] = {{"light", parts.lightColors, palettes::lightColors()},
               {"fog", parts.fogColor, palettes::fogColors()},
               {"front", parts.mountainFrontColor, palettes::mountainFrontColors()},
               {"back", parts.mountainBackColor, palettes::mountainBackColors()},
               {"sky", parts.headerGradiantColor, palettes::skyGradientColors()}};
  for (const auto& pair : pairs) {
    // A mismatch prints the name and the index run together, so a wrong fourth fog colour reads as
    // fog3.
    for (int i = 0; i < scene::kPaletteSize; ++i) EXPECT_TRUE(same(pair.handed[i], pair.palette[i])) << pair.name << i;
  }

  const engine::RenderSettings& settings = engine::RenderSettings::of(world);
  EXPECT_TRUE(settings.fog);
  EXPECT_EQ(settings.fogStartDistance, 10.0f);
  EXPECT_EQ(settings.fogEndDistance, 45.0f);
  // The same index, 16, is read from all five palettes here and below: a single entry number
  // selects a whole look, so the palettes must keep their entries in step.
  EXPECT_TRUE(same(settings.fogColor, palettes::fogColors()[16]));
  EXPECT_TRUE(same(parts.light->color, palettes::lightColors()[16]));
  EXPECT_TRUE(same(parts.headerGradiant->color, palettes::skyGradientColors()[16]));
  EXPECT_TRUE(same(parts.mountainFrontImage->color, palettes::mountainFrontColors()[16]));
  EXPECT_TRUE(same(parts.mountainBackImage->color, palettes::mountainBackColors()[16]));
}

// Window rectangles of the sky's pieces, drawn behind the scene for a window of the given size.
struct SkyQuads {
  std::vector<engine::UiQuad> quads;
};

// The window size is set before drawing so that the layout fits it, and old quads are cleared so
// that only this pass is returned. The result holds its own vector, so a later call that clears
// the painter does not disturb it.
SkyQuads drawSky(engine::UiSystem& ui, engine::RecordingUiPainter& painter, engine::Vector2 window) {
  ui.setWindowSize(window);
  painter.clearQuads();
  ui.renderBehindScene();
  return {painter.quads()};
}

TEST_F(EnvironmentTest, TheSkyIsDrawnBehindTheSceneFromGradientThroughTheMountainsToTheNearBalloonAndBirds) {
  build();
  // The elements start hidden, and unless they are switched on here their quads would be absent
  // from the count and the order checked below.
  for (const auto& element : parts.skyElements) element->setActive(true);
  // Three different blues, 0.3, 0.6 and 0.9, mark the gradient and the two ranges, so that each
  // can be recognised among the recorded quads.
  parts.headerGradiant->color = {0.1f, 0.2f, 0.3f, 1.0f};
  parts.mountainBackImage->color = {0.4f, 0.5f, 0.6f, 1.0f};
  parts.mountainFrontImage->color = {0.7f, 0.8f, 0.9f, 1.0f};
  ui->render();
  EXPECT_TRUE(painter.quads().empty()) << "nothing of the sky is drawn over the scene";

  // The phone's 9:16 window and a wide desktop one: the horizon is the window's centre line either way.
  for (const engine::Vector2& window : {engine::Vector2{540.0f, 960.0f}, engine::Vector2{1600.0f, 900.0f}}) {
    const auto quads = drawSky(*ui, painter, window).quads;
    // The gradient, the far elements' six images (sun, three clouds, moon, stars), two ranges, then the
    // balloon and the birds in front of the mountains.
    const size_t pieces = 1 + 6 + 2 + 2;
    // This has to be an assertion that stops the test, because the fixed indexes below are only
    // valid for exactly 1 + 6 + 2 + 2 = 11 quads.
    ASSERT_EQ(quads.size(), pieces) << window.x;
    const engine::UiQuad& gradient = quads.front();
    // The quads come in drawing order: the gradient is 0 and the far elements are 1 to 6, so the
    // back range is 7 and the front range 8.
    const engine::UiQuad& back = quads[7];
    const engine::UiQuad& front = quads[8];
    EXPECT_FLOAT_EQ(gradient.color.b, 0.3f);
    EXPECT_FLOAT_EQ(back.color.b, 0.6f);
    EXPECT_FLOAT_EQ(front.color.b, 0.9f);

    const float horizon = window.y / 2.0f;
    // Window y grows upwards, so min.y is a quad's lower edge. The horizon is 480 in the phone's
    // window and 450 in the desktop one.
    EXPECT_NEAR(gradient.min.y, horizon, 1.0f);
    EXPECT_GT(gradient.max.y, window.y) << "the sky reaches past the top";
    for (const engine::UiQuad* range : {&back, &front}) {
      EXPECT_LT(range->min.y, horizon) << "the mountains' feet reach below the horizon";
      EXPECT_GT(range->max.y, horizon);
    }
    // These three must span the full width, or the wide window would show bare strips at its
    // sides.
    for (const engine::UiQuad* band : {&gradient, &back, &front}) {
      EXPECT_LE(band->min.x, 0.0f) << window.x;
      EXPECT_GE(band->max.x, window.x) << window.x;
    }
    // The last two quads, 9 and 10, are the balloon and the birds. Being drawn after the ranges is
    // what puts them in front.
    for (size_t near : {pieces - 2, pieces - 1}) {
      EXPECT_GT(quads[near].min.y, horizon) << "in the sky, above the horizon";
      EXPECT_LT(quads[near].max.y, back.max.y) << "low, among the mountains' peaks";
    }
  }
}

}  // namespace
