// A jumper's body as the fun acts dress and hide it: every part but the shoes takes an act's material,
// the costume's name gives each part its own look back (skin included), and props hung on the jumper
// later are never touched.
#include "jumpers/body_renderer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/mesh_shape.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/jumpers/acrobat_rig.h"
#include "support/jumper_fixture.h"
#include "support/test_world.h"

namespace {

class BodyRendererTest : public testing_support::WorldTest {
 protected:
  BodyRendererTest()
      : jumper(scene::buildAcrobat(world, "Player", "Player", "Costume Player", jumper_testing::characterController())),
        body(*jumper.getComponent<jumpers::BodyRenderer>()) {
    for (engine::MeshShape* shape : jumper.getComponentsInChildren<engine::MeshShape>(true)) {
      own[shape] = shape->material;
    }
  }

  engine::GameObject& jumper;
  jumpers::BodyRenderer& body;
  std::map<engine::MeshShape*, std::string> own;
};

TEST_F(BodyRendererTest, AnActsMaterialDressesAllButTheShoesAndTheCostumeGivesEachPartItsOwnBack) {
  ASSERT_GT(own.size(), 5u);
  body.setMaterial("Zombie");
  for (const auto& [shape, material] : own) {
    const bool shoe = material == scene::kShoeMaterial;
    EXPECT_EQ(shape->material, shoe ? material : "Zombie") << shape->gameObject().name;
  }
  body.setMaterial("Costume Player");
  for (const auto& [shape, material] : own) EXPECT_EQ(shape->material, material) << shape->gameObject().name;
}

TEST_F(BodyRendererTest, HidingTheBodyLeavesPropsHungOnItLaterInSight) {
  engine::GameObject& hat = world.createObject("Hat", &jumper);
  auto& brim = hat.addComponent<engine::MeshShape>(engine::Primitive::Cylinder, engine::Vector3(0.4f), "Hat Felt");
  body.setVisible(false);
  for (const auto& [shape, material] : own) EXPECT_FALSE(shape->visible) << shape->gameObject().name;
  EXPECT_TRUE(brim.visible);
  body.setMaterial("Zombie");
  EXPECT_EQ(brim.material, "Hat Felt");
  body.setVisible(true);
  for (const auto& [shape, material] : own) EXPECT_TRUE(shape->visible) << shape->gameObject().name;
}

}  // namespace
