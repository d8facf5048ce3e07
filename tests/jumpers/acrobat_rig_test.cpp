// The acrobat rig the clips pose: its bones and joints, its size, and what the renderer is given to draw.
#include "scene/jumpers/acrobat_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/mesh_shape.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Every test gets its own world holding one freshly built rig, and reads that rig through three
// things: parent links, world positions and mesh shapes. Bones are looked up by name with a
// recursive search, so the names are the link between the tables here and the built hierarchy. One
// test walks the whole skeleton and asserts on the pointers, while the others take named bones and
// check height, sides and materials. The last test adds a second rig to the same world and shows
// that a search stays inside the rig it starts from.
class AcrobatRigTest : public testing_support::WorldTest {
 protected:
  GameObject& rig = scene::buildAcrobatRig(world, "Player", "Player Costume");

  // The bone of that name under `root`, or nullptr.
  static GameObject* bone(GameObject& root, const std::string& name) {
    // The search goes depth first and compares a child before its descendants. The root's own name
    // is not compared, and a subtree without a match just passes the search on to the next
    // sibling.
    for (engine::Transform* child : root.transform().children()) {
      if (child->gameObject().name == name) return &child->gameObject();
      if (GameObject* found = bone(child->gameObject(), name)) return found;
    }
    return nullptr;
  }

  // Lowest and highest world heights of a shape's box corners.
  static std::pair<float, float> heightSpan(const engine::MeshShape& shape) {
    float low = std::numeric_limits<float>::max();
    // lowest() is the most negative float. min() would be the smallest positive one, and a shape
    // wholly below zero would then report a wrong top.
    float high = std::numeric_limits<float>::lowest();
    for (int corner = 0; corner < 8; ++corner) {
      // The three low bits of the corner number pick the signs of x, y and z: corner 5, binary
      // 101, lies at +x, -y, +z.
      const Vector3 offset((corner & 1 ? 0.5f : -0.5f) * shape.size.x, (corner & 2 ? 0.5f : -0.5f) * shape.size.y,
                           (corner & 4 ? 0.5f : -0.5f) * shape.size.z);
      // Each corner goes through the full transform, because on a turned bone the lowest point can
      // be any of the eight.
      const float y = shape.transform().transformPoint(shape.center + offset).y;
      low = std::min(low, y);
      high = std::max(high, y);
    }
    return {low, high};
  }
};

TEST_F(AcrobatRigTest, EveryBoneHangsFromTheJointItTurnsAbout) {
  struct Joint {
    const char* bone;
    const char* parent;
  };
  const Joint joints[] = {
      {"Pelvis", "Player"},
      {"Torso", "Pelvis"},
      {"Head", "Torso"},
      {"Upper Arm L", "Torso"},
      {"Lower Arm L", "Upper Arm L"},
      {"Hand L", "Lower Arm L"},
      {"Upper Arm R", "Torso"},
      {"Lower Arm R", "Upper Arm R"},
      {"Hand R", "Lower Arm R"},
      {"Upper Leg L", "Pelvis"},
      {"Lower Leg L", "Upper Leg L"},
      {"Foot L", "Lower Leg L"},
      {"Upper Leg R", "Pelvis"},
      {"Lower Leg R", "Upper Leg R"},
      {"Foot R", "Lower Leg R"},
  };
  // The table has 15 rows, so a bone added to the rig's list without a row here fails at once.
  ASSERT_EQ(std::size(joints), scene::kAcrobatBones.size());
  for (const Joint& joint : joints) {
    SCOPED_TRACE(joint.bone);
    GameObject* found = bone(rig, joint.bone);
    // These must be ASSERTs, since the lines after them dereference the pointers.
    ASSERT_NE(found, nullptr);
    ASSERT_NE(found->transform().parent(), nullptr);
    EXPECT_EQ(found->transform().parent()->gameObject().name, joint.parent);
    EXPECT_NE(found->getComponent<engine::MeshShape>(), nullptr);
  }
}

TEST_F(AcrobatRigTest, StandsAboutOnePointEightTallWithItsFeetOnTheRootsOrigin) {
  float low = std::numeric_limits<float>::max();
  float high = std::numeric_limits<float>::lowest();
  for (const engine::MeshShape* shape : rig.getComponentsInChildren<engine::MeshShape>()) {
    const auto [shapeLow, shapeHigh] = heightSpan(*shape);
    low = std::min(low, shapeLow);
    high = std::max(high, shapeHigh);
  }
  // The feet are held to a tighter tolerance than the height.
  EXPECT_NEAR(low, 0.0f, 0.005f);
  EXPECT_NEAR(high, scene::kAcrobatHeight, 0.05f);
}

TEST_F(AcrobatRigTest, LimbJointsLieOnTheirOwnSideAndTheLimbsHangDown) {
  for (const char* limb : {"Upper Arm", "Lower Arm", "Hand", "Upper Leg", "Lower Leg", "Foot"}) {
    SCOPED_TRACE(limb);
    const Vector3 left = bone(rig, std::string(limb) + " L")->transform().position();
    const Vector3 right = bone(rig, std::string(limb) + " R")->transform().position();
    EXPECT_LT(left.x, 0.0f);
    EXPECT_GT(right.x, 0.0f);
    EXPECT_FLOAT_EQ(left.y, right.y);
  }
  const float shoulder = bone(rig, "Upper Arm R")->transform().position().y;
  const float wrist = bone(rig, "Hand R")->transform().position().y;
  const float hip = bone(rig, "Upper Leg R")->transform().position().y;
  const float knee = bone(rig, "Lower Leg R")->transform().position().y;
  const float ankle = bone(rig, "Foot R")->transform().position().y;
  EXPECT_GT(shoulder, wrist);
  // This ties the arm chain to the leg chain: the hanging hand ends above the knee.
  EXPECT_GT(wrist, knee);
  EXPECT_GT(hip, knee);
  EXPECT_GT(knee, ankle);
  EXPECT_GT(ankle, 0.0f);
}

TEST_F(AcrobatRigTest, TheCostumeDressesTheTrunkAndLimbsAndTheRestIsSkinOrShoe) {
  struct Dress {
    const char* bone;
    std::string material;
  };
  // A left or right bone stands in here for its pair.
  const Dress dresses[] = {
      {"Torso", "Player Costume"},
      {"Pelvis", "Player Costume"},
      {"Upper Leg L", "Player Costume"},
      {"Upper Arm R", "Player Costume"},
      {"Head", std::string(scene::kSkinMaterial)},
      {"Hand L", std::string(scene::kSkinMaterial)},
      {"Foot R", std::string(scene::kShoeMaterial)},
  };
  for (const Dress& dress : dresses) {
    const auto* shape = bone(rig, dress.bone)->getComponent<engine::MeshShape>();
    EXPECT_EQ(shape->material, dress.material) << dress.bone;
    EXPECT_TRUE(shape->visible) << dress.bone;
  }
  EXPECT_EQ(bone(rig, "Head")->getComponent<engine::MeshShape>()->primitive, engine::Primitive::Sphere);
}

TEST_F(AcrobatRigTest, TwoRigsInOneWorldKeepTheirOwnBones) {
  GameObject& opponent = scene::buildAcrobatRig(world, "Player (1)", "AI Costume");
  opponent.transform().localPosition = Vector3(3.5f, 0.0f, 0.0f);
  GameObject* playerHand = bone(rig, "Hand L");
  GameObject* opponentHand = bone(opponent, "Hand L");
  ASSERT_NE(opponentHand, nullptr);
  EXPECT_NE(playerHand, opponentHand);
  EXPECT_EQ(opponentHand->transform().root(), &opponent.transform());
  EXPECT_EQ(bone(opponent, "Torso")->getComponent<engine::MeshShape>()->material, "AI Costume");
  // Both rigs are built alike, so the hand's own offset cancels out and only the 3.5 shift of the
  // root remains.
  EXPECT_NEAR(opponentHand->transform().position().x - playerHand->transform().position().x, 3.5f, 1e-5f);
}

}  // namespace
