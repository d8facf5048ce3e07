// The fun acts' props: each is a "Fun" prop that the act's end can take away, worn props stay on their bone
// however the clip moves it, the stand-ins face the camera from either lane, the twins keep dancing without
// filling the log, the puffs take themselves away, and the painted costumes close round a limb without a
// seam.
#include "scene/fun/fun_props.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/render/materials.h"
#include "scene/fun/fun_textures.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/jumpers/acrobat_rig.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The same name goes to the props and to each jumper built here, so both use one costume material.
constexpr const char* kCostume = "Costume";

// Looks through everything below the root, depth first, and returns the first match or nullptr.
// Many callers dereference the result at once, so the names they pass must exist in the figure.
GameObject* findBelow(GameObject& root, const std::string& name) {
  for (engine::Transform* child : root.transform().children()) {
    if (child->gameObject().name == name) return &child->gameObject();
    if (GameObject* found = findBelow(child->gameObject(), name)) return found;
  }
  return nullptr;
}

class FunPropsTest : public testing_support::WorldTest {
 protected:
  // The controller has to be loaded before the props are made, since they are built from it.
  // EXPECT is used because googletest's ASSERT macros return from the function, which a
  // constructor does not allow.
  FunPropsTest() {
    engine::installAnimation(world);
    const auto loaded = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
    EXPECT_TRUE(loaded) << loaded.error;
    controller = loaded.value;
    props = scene::funProps(world, controller, kCostume);
  }

  // A jumper in the air in the player's lane, turned as an act may turn it.
  GameObject& jumper(float yaw) {
    GameObject& made = scene::buildAcrobatRig(world, "Player", kCostume);
    made.transform().localPosition = {-3.5f, 9.0f, 0.0f};
    made.transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
    return made;
  }

  // As the act code places a prop: unturned at the feet plus an offset, under the jumper (or a bone).
  GameObject& put(const engine::ObjectTemplate& prop, GameObject& on, Vector3 offset = Vector3(0.0f),
                  engine::Transform* parent = nullptr) {
    // The position is given in world space even though the prop gets a parent. For a jumper at
    // (-3.5, 9, 0), an offset of -0.64 in y puts the prop at (-3.5, 8.36, 0). With no parent
    // given, it hangs under the jumper itself.
    return world.instantiate(prop, on.transform().position() + offset, engine::identityRotation(),
                             parent ? parent : &on.transform());
  }

  std::shared_ptr<const engine::AnimatorController> controller;
  scene::FunProps props;
};

TEST_F(FunPropsTest, EveryPropIsTaggedFunSoTheActsEndTakesItAway) {
  struct Case {
    // A pointer to a member lets the table name a field of FunProps, and the loop reads it from
    // the fixture's props. A new prop needs a new row here to be covered.
    engine::ObjectTemplate scene::FunProps::*prop;
    const char* name;
  };
  const Case cases[] = {
      {&scene::FunProps::velmoHat, "Hat"},
      {&scene::FunProps::supermanCape, "Cape"},
      {&scene::FunProps::balloon, "Balloon"},
      {&scene::FunProps::wings, "Wings"},
      {&scene::FunProps::splitCharacters, "Characters"},
      {&scene::FunProps::penguin, "Penguin"},
      {&scene::FunProps::fart, "Fart"},
      {&scene::FunProps::transitionParticle, "Explosion"},
  };
  GameObject& wearer = jumper(90.0f);
  for (const Case& c : cases) {
    GameObject& made = put(props.*c.prop, wearer);
    EXPECT_EQ(made.name, c.name);
    EXPECT_EQ(made.tag, "Fun") << c.name;
  }
  // These two are built directly on the wearer by a function and not stamped from a template, so
  // their parent and their hidden start are checked as well.
  for (GameObject* shown : {&scene::zorvelKastStuff(world, wearer), &scene::peeObject(world, wearer)}) {
    EXPECT_EQ(shown->tag, "Fun") << shown->name;
    EXPECT_FALSE(shown->activeSelf()) << shown->name << " waits hidden until its act shows it";
    EXPECT_EQ(shown->transform().parent(), &wearer.transform()) << shown->name;
  }
  for (const std::string& name : scene::funMaterialNames()) {
    EXPECT_TRUE(engine::Materials::of(world).has(name)) << name << " is defined for the acts to put on";
  }
}

TEST_F(FunPropsTest, WornPropsStayOnTheirBoneHoweverTheClipMovesIt) {
  struct Case {
    engine::ObjectTemplate scene::FunProps::*prop;
    const char* bone;
    Vector3 offset;  // where the act makes it, from the feet
  };
  const Case cases[] = {
      {&scene::FunProps::velmoHat, "Head", Vector3(0.0f)},
      {&scene::FunProps::supermanCape, "Torso", Vector3(0.0f)},
      {&scene::FunProps::wings, "Torso", Vector3(0.0f)},
      {&scene::FunProps::fart, "Pelvis", {0.0f, -0.64f, 0.0f}},
  };
  for (const Case& c : cases) {
    // Each case gets a new jumper, because the steps below turn a bone and move the whole figure.
    GameObject& wearer = jumper(90.0f);
    GameObject& bone = *findBelow(wearer, c.bone);
    GameObject& prop = put(props.*c.prop, wearer, c.offset);
    // On the bone at once, before any frame has run: the act may make it in the middle of one.
    const Vector3 onBone = bone.transform().inverseTransformPoint(prop.transform().position());
    // This is the prop's rotation as seen from the bone. Like the position above, it stays
    // constant only while the prop is rigidly attached.
    const engine::Quaternion turnOnBone = glm::inverse(bone.transform().rotation()) * prop.transform().rotation();
    EXPECT_LT(glm::length(onBone), 0.5f) << c.bone << " carries the prop from the start";

    // The bone turns, the jumper rises and the jumper turns, all before the same frame. A prop
    // that followed only the root, or only the bone's position, would be out of place afterwards.
    bone.transform().setLocalEulerAngles({35.0f, 20.0f, -25.0f});
    wearer.transform().localPosition += Vector3(0.0f, 1.5f, 0.0f);
    wearer.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    runFrames(1);
    const Vector3 after = bone.transform().inverseTransformPoint(prop.transform().position());
    EXPECT_LT(glm::length(after - onBone), 1e-3f) << c.bone << " turned and the prop went with it";
    const engine::Quaternion turn = glm::inverse(bone.transform().rotation()) * prop.transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot above
    // 0.9999 allows a difference of about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(turn, turnOnBone)), 0.9999f) << "the prop turned with the " << c.bone;
    world.destroy(wearer);
    runFrames(1);
  }
}

TEST_F(FunPropsTest, StandInsFaceTheCameraFromEitherLaneAndEveryTurn) {
  for (const float yaw : {90.0f, -90.0f, 135.0f, 180.0f}) {
    GameObject& wearer = jumper(yaw);
    GameObject& penguin = put(props.penguin, wearer);
    // This turn adds to the jumper's own. The four yaws give totals of 180, 0, 225 and 270
    // degrees, which cannot all face the camera, so the penguin has to correct its heading in the
    // frame that follows.
    penguin.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject& twins = put(props.splitCharacters, wearer, {0.0f, 0.5f, 0.0f});
    runFrames(1);
    // The camera looks along +z, so a figure facing it looks along -z. A dot above 0.99 allows
    // about 8 degrees of error.
    EXPECT_GT(glm::dot(penguin.transform().forward(), Vector3(0.0f, 0.0f, -1.0f)), 0.99f) << "jumper at " << yaw;
    const Vector3 left = findBelow(twins, "Twin L")->transform().position();
    const Vector3 right = findBelow(twins, "Twin R")->transform().position();
    // If the pair simply turned with the jumper, a quarter turn would line the twins up in depth
    // and the gap in x would close.
    EXPECT_GT(std::abs(left.x - right.x), 1.0f) << "the twins stand side by side on the screen, jumper at " << yaw;
    EXPECT_NEAR(left.z, right.z, 1e-3f) << "neither twin hides behind the other, jumper at " << yaw;
    world.destroy(wearer);
    runFrames(1);
  }
}

TEST_F(FunPropsTest, TwinsDanceOnPastTheEndOfTheirClipWithoutFillingTheLog) {
  GameObject& wearer = jumper(90.0f);
  GameObject& twins = put(props.splitCharacters, wearer, {0.0f, 0.5f, 0.0f});
  // Past two ends of the two-second dance.
  for (int frame = 0; frame < 300; frame += 50) {
    runFrames(50);
    for (const char* twin : {"Twin L", "Twin R"}) {
      EXPECT_EQ(findBelow(twins, twin)->getComponent<engine::Animator>()->currentStateName(), "Robat Dance")
          << twin << " after " << frame + 50 << " frames";
    }
  }
  // This message means that a clip's event found nothing to receive it. On a dance that goes on
  // repeating, it would come back each time round.
  EXPECT_FALSE(logged("no behaviour on it has the operation"));
}

TEST_F(FunPropsTest, PuffsTakeThemselvesAwayOnceFaded) {
  struct Case {
    engine::ObjectTemplate scene::FunProps::*prop;
    Vector3 offset;
  };
  for (const Case& c : {Case{&scene::FunProps::fart, {0.0f, -0.64f, 0.0f}},
                        Case{&scene::FunProps::transitionParticle, {0.0f, 1.0f, 0.0f}}}) {
    GameObject& wearer = jumper(90.0f);
    // A handle can be asked whether its object still exists, which a plain reference to a removed
    // object cannot.
    const engine::Handle<GameObject> puff = put(props.*c.prop, wearer, c.offset);
    runFrames(30);
    EXPECT_TRUE(puff) << "still puffing half a second on";
    // With the 30 frames before it this makes 180, three seconds in all. The wearer is still
    // there, so the puff's going is its own doing.
    runFrames(150);
    EXPECT_FALSE(puff) << "gone three seconds on, even if the act forgot it";
  }
}

TEST_F(FunPropsTest, ShownObjectsFollowTheJumpersBonesWhenShown) {
  struct Case {
    // Chooses which of the two builders makes the object: true for the wizard's things, false for
    // the other.
    bool wizard;
    const char* part;  // empty: the shown object itself
    const char* bone;
  };
  const Case cases[] = {{true, "Wizard Hat", "Head"}, {true, "Wand", "Hand R"}, {false, "", "Pelvis"}};
  for (const Case& c : cases) {
    GameObject& wearer = jumper(135.0f);
    GameObject& shown = c.wizard ? scene::zorvelKastStuff(world, wearer) : scene::peeObject(world, wearer);
    GameObject& bone = *findBelow(wearer, c.bone);
    // The bone is turned while the object is still hidden, so the object must take up the bone's
    // present pose within one frame of being shown and not keep the one it was built in.
    bone.transform().setLocalEulerAngles({-60.0f, 0.0f, 30.0f});
    shown.setActive(true);
    runFrames(1);
    GameObject& part = *c.part == '\0' ? shown : *findBelow(shown, c.part);
    EXPECT_LT(glm::distance(part.transform().position(), bone.transform().position()), 0.3f)
        << (*c.part == '\0' ? shown.name : part.name) << " is on the " << c.bone;
    world.destroy(wearer);
    runFrames(1);
  }
}

TEST(FunCostumes, ClosePaintedRoundALimbWithoutASeam) {
  for (const auto& picture : {scene::zombieSkin(), scene::spiderWeb(), scene::skeletonBones()}) {
    // The average below divides by the width less one, so a picture one column wide has to be
    // stopped here.
    ASSERT_GT(picture->width, 1);
    // Adds up the differences in red, green and blue between two pixels of one row, leaving out
    // alpha. (10, 20, 30) against (13, 18, 30) gives 3 + 2 + 0 = 5. The bytes widen to int before
    // the subtraction, so a negative difference does not wrap.
    const auto step = [&picture](int x1, int x2, int y) {
      const std::uint8_t* a = &picture->rgba[(static_cast<size_t>(y) * picture->width + x1) * 4];
      const std::uint8_t* b = &picture->rgba[(static_cast<size_t>(y) * picture->width + x2) * 4];
      return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    // The step across the picture's closing edge, against the usual step between neighbouring columns.
    double across = 0.0;
    double usual = 0.0;
    for (int y = 0; y < picture->height; ++y) {
      // The last column meets the first when the picture is wrapped round a limb.
      across += step(picture->width - 1, 0, y);
      for (int x = 1; x < picture->width; ++x) usual += step(x - 1, x, y);
    }
    // The sum covers width - 1 column pairs in each row. Dividing by that number leaves the step
    // of one average pair summed over all rows, the same measure as the closing edge.
    usual /= picture->width - 1;
    // Adding the height allows one unit of colour difference per row, so a nearly flat picture
    // does not fail on a tiny step. With a usual sum of 512 over 256 rows, the limit is 1280.
    EXPECT_LE(across, 2.0 * usual + picture->height) << "the costume shows a seam down the limb";
  }
}

}  // namespace
