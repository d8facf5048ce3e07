// What the renderer is handed each frame: which shapes are drawn, where, in which colour, under which
// light and fog; and how particle bursts fly.
#include "engine/render/frame_view.h"

#include <gtest/gtest.h>

#include "engine/mesh_shape.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/materials.h"
#include "engine/render/particle_burst.h"
#include "engine/render/render_settings.h"
#include "support/test_world.h"

namespace {

using engine::MeshShape;
using engine::Primitive;
using engine::Vector3;

// Tests arrange objects, materials, light and fog in a world and read back the FrameView that
// collectFrame builds from it, so neither a window nor a GPU is involved. Each call reflects the
// world as it stands, so a changed field shows in the next call without running a frame; frames
// are run only to carry out destruction and to age particles. The constructor supplies a main
// camera and the Red material. ParticleBurstTest builds on the same setup and checks particles
// both in the component and as the frame presents them.
class FrameViewTest : public testing_support::WorldTest {
 protected:
  FrameViewTest() {
    engine::GameObject& eye = world.createObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().localPosition = {0.0f, 0.0f, -10.0f};
    eye.addComponent<engine::Camera>();
    engine::Materials::of(world).define("Red", {{1.0f, 0.0f, 0.0f, 1.0f}, nullptr});
  }

  // Gives a unit box at its parent's origin, or at the world's when parent is null. Tests that use
  // drawnNames must then move each object to its own x, or the names coincide.
  MeshShape& shape(const char* name, const char* material = "Red", engine::GameObject* parent = nullptr) {
    engine::GameObject& object = world.createObject(name, parent);
    object.transform().localPosition = Vector3(0.0f);
    return object.addComponent<MeshShape>(Primitive::Box, Vector3(1.0f), material);
  }

  // Keeps the order in which collectFrame lists the shapes, so comparisons check order as well as
  // presence. The cast to int drops fractions, so only whole x positions make distinct names.
  std::vector<std::string> drawnNames() {
    std::vector<std::string> names;
    for (const auto& draw : engine::collectFrame(world).shapes) {
      // Each test object sits at its own x, so the model's translation names it.
      names.push_back(std::to_string(static_cast<int>(draw.model[3].x)));
    }
    return names;
  }
};

TEST_F(FrameViewTest, HiddenShapesAndShapesUnderInactiveObjectsAreNotDrawnAndComeBackWhenShown) {
  MeshShape& shown = shape("Shown");
  MeshShape& hidden = shape("Hidden");
  engine::GameObject& parent = world.createObject("Parent");
  parent.transform().localPosition = Vector3(0.0f);
  MeshShape& child = shape("Child", "Red", &parent);
  shown.transform().localPosition.x = 1.0f;
  hidden.transform().localPosition.x = 2.0f;
  child.transform().localPosition.x = 3.0f;

  // Two separate reasons for not drawing: the shape's own flag, and an inactive parent whose child
  // is itself still active.
  hidden.visible = false;
  parent.setActive(false);
  EXPECT_EQ(drawnNames(), std::vector<std::string>({"1"}));

  hidden.visible = true;
  parent.setActive(true);
  EXPECT_EQ(drawnNames(), std::vector<std::string>({"1", "2", "3"}));

  world.destroy(shown.gameObject());
  runFrames(1);
  EXPECT_EQ(drawnNames(), std::vector<std::string>({"2", "3"}));
}

TEST_F(FrameViewTest, AShapeIsPlacedByItsObjectsPoseItsCentreAndItsSize) {
  engine::GameObject& parent = world.createObject("Plank");
  parent.transform().localPosition = {2.0f, 1.0f, 0.0f};
  parent.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
  parent.transform().localScale = {2.0f, 2.0f, 2.0f};
  engine::GameObject& child = world.createObject("Box", &parent);
  child.transform().localPosition = Vector3(0.0f);
  // The last argument is the centre, in the object's own units. It is added after the size is
  // applied: 0.5 × 4 + 1 = 3, where scaling the offset too would give (0.5 + 1) × 4 = 6.
  auto& box =
      child.addComponent<MeshShape>(Primitive::Box, Vector3(4.0f, 1.0f, 1.0f), "Red", Vector3(1.0f, 0.0f, 0.0f));
  // Stops the test here if the list is not exactly one shape, since the lines below index element
  // 0.
  ASSERT_EQ(engine::collectFrame(world).shapes.size(), 1u);
  const engine::Matrix4 model = engine::collectFrame(world).shapes[0].model;
  // The unit box's +x face centre: local (0.5, 0, 0) × size 4 → 2, plus the centre's 1 → 3 along the
  // plank, doubled by its scale → 6, turned by 90° about z → straight up from (2, 1, 0).
  const Vector3 end(model * glm::vec4(0.5f, 0.0f, 0.0f, 1.0f));
  EXPECT_NEAR(end.x, 2.0f, 1e-4f);
  EXPECT_NEAR(end.y, 7.0f, 1e-4f);
  EXPECT_NEAR(end.z, 0.0f, 1e-4f);
  // Size is read again on the next collection: 0.5 × 1 + 1 = 1.5 along the plank, doubled to 3, so
  // the face centre ends at height 4.
  box.size = {1.0f, 1.0f, 1.0f};
  const Vector3 moved(engine::collectFrame(world).shapes[0].model * glm::vec4(0.5f, 0.0f, 0.0f, 1.0f));
  EXPECT_NEAR(moved.y, 1.0f + 2.0f * 1.5f, 1e-4f);
}

TEST_F(FrameViewTest, AnUnknownMaterialDrawsMagentaAndIsLoggedOnce) {
  shape("Typo", "Rde");
  shape("Typo again", "Rde");
  // Two shapes over three frames look up the missing name six times, yet one log line is expected:
  // the report is per name, not per shape or frame.
  for (int i = 0; i < 3; ++i) {
    for (const auto& draw : engine::collectFrame(world).shapes) {
      EXPECT_EQ(draw.color.r, 1.0f);
      EXPECT_EQ(draw.color.g, 0.0f);
      EXPECT_EQ(draw.color.b, 1.0f);
    }
  }
  EXPECT_EQ(timesLogged("Material \"Rde\" is not defined"), 1);
  shape("Fine", "Red");
  EXPECT_EQ(timesLogged("\"Red\""), 0);
}

TEST_F(FrameViewTest, ChangingTheMaterialOrItsColourChangesTheNextFrame) {
  MeshShape& ground = shape("Ground");
  engine::Materials::of(world).define("Sand", {{0.9f, 0.8f, 0.5f, 1.0f}, nullptr});
  EXPECT_EQ(engine::collectFrame(world).shapes[0].color.g, 0.0f);
  ground.material = "Sand";
  EXPECT_EQ(engine::collectFrame(world).shapes[0].color.g, 0.8f);
  // Defining an existing name again replaces its entry. The shape holds only the name, so it picks
  // up the new colour without being touched.
  engine::Materials::of(world).define("Sand", {{0.9f, 0.3f, 0.5f, 1.0f}, nullptr});
  EXPECT_EQ(engine::collectFrame(world).shapes[0].color.g, 0.3f);
}

TEST_F(FrameViewTest, TheLightsColourTimesItsIntensityAndTheFogSettingsReachTheRenderer) {
  engine::GameObject& sun = world.createObject("Directional Light");
  sun.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  auto& light = sun.addComponent<engine::Light>();
  light.color = {1.0f, 0.5f, 0.25f, 1.0f};
  light.intensity = 2.0f;
  auto& settings = engine::RenderSettings::of(world);
  settings.fog = true;
  settings.fogColor = {0.1f, 0.2f, 0.3f, 1.0f};
  settings.fogStartDistance = 10.0f;
  settings.fogEndDistance = 45.0f;

  const engine::FrameView frame = engine::collectFrame(world);
  EXPECT_NEAR(frame.lightDirection.y, -1.0f, 1e-5f);  // pitched 90 degrees: straight down
  // Each channel is multiplied by the intensity and not clamped to 1: 1 × 2 = 2, 0.5 × 2 = 1, 0.25
  // × 2 = 0.5.
  EXPECT_FLOAT_EQ(frame.lightColor.r, 2.0f);
  EXPECT_FLOAT_EQ(frame.lightColor.g, 1.0f);
  EXPECT_FLOAT_EQ(frame.lightColor.b, 0.5f);
  EXPECT_TRUE(frame.fog);
  EXPECT_FLOAT_EQ(frame.fogColor.b, 0.3f);
  EXPECT_FLOAT_EQ(frame.fogStart, 10.0f);
  EXPECT_FLOAT_EQ(frame.fogEnd, 45.0f);

  light.enabled = false;
  // A disabled light turns the frame's light colour black, so the renderer needs no separate flag
  // for it.
  EXPECT_FLOAT_EQ(engine::collectFrame(world).lightColor.r, 0.0f);
}

TEST_F(FrameViewTest, AWorldWithoutACameraDrawsNothingButItsBackground) {
  // A separate world is needed because the fixture's constructor has already put a camera in the
  // shared one.
  engine::World bare;
  bare.createObject("Box").addComponent<MeshShape>(Primitive::Box, Vector3(1.0f), "Red");
  EXPECT_FALSE(engine::collectFrame(bare).hasCamera);
  EXPECT_TRUE(engine::collectFrame(world).hasCamera);
}

class ParticleBurstTest : public FrameViewTest {
 protected:
  // Configures the burst without starting it; the caller has to call emit. At 60 frames a second
  // the lifetime of 1 is 60 frames.
  engine::ParticleBurst& burst() {
    engine::GameObject& object = world.createObject("Smoke");
    object.transform().localPosition = {0.0f, 5.0f, 0.0f};
    auto& burst = object.addComponent<engine::ParticleBurst>();
    burst.count = 20;
    burst.speed = 2.0f;
    burst.lifetime = 1.0f;
    burst.gravity = 10.0f;
    return burst;
  }
};

TEST_F(ParticleBurstTest, ParticlesFlyOutAtTheirSpeedFallWithGravityAndDieAfterTheirLifetime) {
  engine::ParticleBurst& smoke = burst();
  smoke.emit();
  // emit without an argument throws count particles; a number passed to it, as in the next test,
  // is used instead.
  ASSERT_EQ(smoke.particles().size(), 20u);
  runFrames(30);  // half a second
  float meanHeight = 0.0f;
  for (const auto& particle : smoke.particles()) {
    // Thrown at 2 units a second in any direction: within 1 unit of where gravity has carried the centre.
    const Vector3 fromCentre = particle.position - Vector3(0.0f, 5.0f - 0.5f * 10.0f * 0.25f, 0.0f);
    // After 0.5 s gravity has moved the centre down by 1.25 to height 3.75, and each particle is 2
    // × 0.5 = 1 away from it. The tolerance is tight on purpose: adding up velocity once per frame
    // would be about 0.04 off.
    EXPECT_NEAR(glm::length(fromCentre), 1.0f, 1e-3f);
    EXPECT_NEAR(particle.age, 0.5f, 1e-3f);
    meanHeight += particle.position.y / 20.0f;
  }
  // Holds for whatever directions were thrown, as the highest possible particle is at 3.75 + 1 =
  // 4.75.
  EXPECT_LT(meanHeight, 5.0f);
  // Makes 61 frames in all, one more than the lifetime, so rounding in the summed time cannot
  // leave a particle just short of its end.
  runFrames(31);
  EXPECT_TRUE(smoke.particles().empty());
  EXPECT_FALSE(smoke.isPlaying());
}

TEST_F(ParticleBurstTest, ParticlesRunOnScaledTimeAndQuadsFadeWhileBallsShrink) {
  engine::ParticleBurst& smoke = burst();
  smoke.emit(4);
  world.time.timeScale = 0.0f;
  // Two real seconds, twice the lifetime, pass with time stopped; the particles must neither die
  // nor age.
  runFrames(120);
  ASSERT_EQ(smoke.particles().size(), 4u);
  EXPECT_EQ(smoke.particles()[0].age, 0.0f);

  world.time.timeScale = 0.5f;
  runFrames(60);  // one real second is half a second of the game's
  ASSERT_EQ(smoke.particles().size(), 4u);
  EXPECT_NEAR(smoke.particles()[0].age, 0.5f, 1e-3f);

  // Colour, size and shape are changed after emission and still count, because they are applied
  // when the frame is collected. Half the life is left, so a quad keeps size 0.4 with alpha 1 ×
  // 0.5, while a sphere keeps alpha 1 with size 0.4 × 0.5 = 0.2.
  smoke.color.a = 1.0f;
  smoke.size = 0.4f;
  EXPECT_NEAR(engine::collectFrame(world).particles[0].color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(engine::collectFrame(world).particles[0].size, 0.4f, 1e-6f);
  smoke.shape = engine::ParticleShape::Sphere;
  EXPECT_NEAR(engine::collectFrame(world).particles[0].color.a, 1.0f, 1e-6f);
  EXPECT_NEAR(engine::collectFrame(world).particles[0].size, 0.2f, 1e-3f);

  // The particles are still alive in the component; the inactive object merely keeps them out of
  // the frame.
  smoke.gameObject().setActive(false);
  EXPECT_TRUE(engine::collectFrame(world).particles.empty());
}

}  // namespace
