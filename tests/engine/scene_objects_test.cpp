// Destruction through handles, finding objects, object templates, and reloading the scene.
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using testing_support::WorldTest;

// Records its lifecycle calls in static fields, so a test can still read them when the component
// itself is gone. The fields are shared by all Markers in the process, whichever object or test
// made them.
class Marker : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;
  // Overwritten by each Awake, so it names the Marker that woke last.
  static inline engine::Handle<Marker> instance;
  static inline int destroyed = 0;
  static inline int started = 0;
  void Awake() override { instance = this; }
  void Start() override { ++started; }
  void OnDestroy() override { ++destroyed; }
};

class SceneObjectsTest : public WorldTest {
 protected:
  // Static counts outlast a test, so they go back to zero before the next one; otherwise an exact
  // count such as destroyed == 1 would depend on which tests ran earlier.
  SceneObjectsTest() {
    Marker::destroyed = 0;
    Marker::started = 0;
  }
};

TEST_F(SceneObjectsTest, ADestroyedObjectReadsAsAbsentAfterTheFrameWithItsChildren) {
  engine::GameObject& parent = world.createObject("Parent");
  engine::GameObject& child = world.createObject("Child", &parent);
  engine::Handle<engine::GameObject> parentHandle = parent;
  engine::Handle<Marker> childMarker = child.addComponent<Marker>();

  // Only the parent is named here; the child and its Marker must go with it, and OnDestroy must
  // run exactly once for that Marker.
  world.destroy(parent);
  EXPECT_TRUE(parentHandle) << "destruction waits for the end of the frame";
  runFrames(1);
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(childMarker);
  EXPECT_EQ(childMarker.get(), nullptr);
  EXPECT_EQ(Marker::destroyed, 1);
  EXPECT_EQ(world.findByName("Child"), nullptr);
}

// At 60 frames a second and half speed, 110 frames make 110 / 60 * 0.5 = 0.92 s, short of the
// delay of 1 s; 12 more make 122 / 60 * 0.5 = 1.02 s, just past it. Counted in unscaled time, the
// object would be gone after about 60 frames.
TEST_F(SceneObjectsTest, DestroyAfterADelayCountsScaledTime) {
  engine::Handle<engine::GameObject> handle = world.createObject("Booster");
  world.destroy(*handle, 1.0f);
  // Set after the call to destroy, so the delay has to follow the scale in force while it runs,
  // not the one at the time of the call.
  world.time.timeScale = 0.5f;
  runFrames(110);  // 0.92 scaled seconds
  EXPECT_TRUE(handle);
  runFrames(12);
  EXPECT_FALSE(handle);
}

TEST_F(SceneObjectsTest, DestroyingABehaviourLeavesItsObject) {
  engine::GameObject& object = world.createObject("A");
  engine::Handle<Marker> marker = object.addComponent<Marker>();
  world.destroy(*marker);
  runFrames(1);
  EXPECT_FALSE(marker);
  EXPECT_EQ(object.getComponent<Marker>(), nullptr);
  EXPECT_EQ(world.findByName("A"), &object);
}

TEST_F(SceneObjectsTest, FindingSeesActiveObjectsOnly) {
  engine::GameObject& shown = world.createObject("Ring");
  shown.tag = "Fun";
  engine::GameObject& hiddenParent = world.createObject("Hidden");
  engine::GameObject& hidden = world.createObject("Ring", &hiddenParent);
  hidden.tag = "Fun";
  hidden.addComponent<Marker>();
  // The flag of the inner object stays untouched: the finders must leave it out because its parent
  // is inactive.
  hiddenParent.setActive(false);

  EXPECT_EQ(world.findByName("Ring"), &shown);
  EXPECT_EQ(world.findAllWithTag("Fun"), (std::vector<engine::GameObject*>{&shown}));
  EXPECT_EQ(world.findObjectOfType<Marker>(), nullptr);

  shown.setActive(false);
  hiddenParent.setActive(true);
  EXPECT_EQ(world.findByName("Ring"), &hidden);
  EXPECT_EQ(world.findWithTag("Fun"), &hidden);
  EXPECT_EQ(world.findObjectOfType<Marker>(), hidden.getComponent<Marker>());
}

// A look-up by name reads the names as they stand now: a renamed object answers to its new name only, and
// of two objects of one name the one made first answers, whatever order they took the name in.
TEST_F(SceneObjectsTest, FindingByNameFollowsRenamesInCreationOrder) {
  engine::GameObject& first = world.createObject("Ring 1");
  engine::GameObject& second = world.createObject("Ring 2");
  // The object is renamed by plain assignment, with no call to the world, yet the next look-up
  // must already follow it.
  second.name = "Broken Ring";
  EXPECT_EQ(world.findByName("Ring 2"), nullptr);
  EXPECT_EQ(world.findByName("Broken Ring"), &second);

  first.name = "Broken Ring";
  EXPECT_EQ(world.findByName("Broken Ring"), &first) << "the older object comes first, renamed later or not";
  EXPECT_EQ(world.findByName("Ring 1"), nullptr);

  // With the older holder of the name gone, the younger one answers to it.
  world.destroy(first);
  runFrames(1);
  EXPECT_EQ(world.findByName("Broken Ring"), &second);
  second.name = std::string("Ring 2");
  EXPECT_EQ(world.findByName("Broken Ring"), nullptr);
  EXPECT_EQ(world.findByName("Ring 2"), &second);
}

// What an object was asked for is remembered, so a component added or destroyed later must still show.
TEST_F(SceneObjectsTest, AComponentLookUpSeesComponentsAddedAndDestroyedSinceTheLastOne) {
  engine::GameObject& object = world.createObject("Jumper");
  // A look-up that finds nothing comes first on purpose: if that absence were remembered past
  // addComponent, the next line would fail.
  EXPECT_EQ(object.getComponent<Marker>(), nullptr);
  Marker& added = object.addComponent<Marker>();
  EXPECT_EQ(object.getComponent<Marker>(), &added);
  // Asking for the base class finds the derived component, and this answer too must be forgotten
  // once the Marker is destroyed.
  EXPECT_EQ(object.getComponent<engine::Behaviour>(), &added);
  world.destroy(added);
  runFrames(1);
  EXPECT_EQ(object.getComponent<Marker>(), nullptr);
  EXPECT_EQ(object.getComponent<engine::Behaviour>(), nullptr);
}

TEST_F(SceneObjectsTest, AnInstanceOfATemplateWakesAtOnceAndStartsBeforeTheNextUpdate) {
  // A template is a function that builds the objects in the given world and returns their root,
  // which instantiate then places and parents.
  const engine::ObjectTemplate funnyObjects = [](engine::World& w) -> engine::GameObject& {
    engine::GameObject& group = w.createObject("Funny Objects");
    for (int i = 0; i < 3; ++i) w.createObject("Funny Object", &group).addComponent<Marker>();
    return group;
  };
  engine::GameObject& parent = world.createObject("Player");
  // The parent stands at the same x as the position asked for below. As that position is in world
  // space, the local x of the group must come out as 3.5 - 3.5 = 0.
  parent.transform().localPosition = {3.5f, 0, 0};
  engine::GameObject& group =
      world.instantiate(funnyObjects, {3.5f, 20.0f, 0}, engine::fromEulerDegrees({0, 90, 0}), &parent.transform());

  // The three Markers wake in the order they were made, so the static handle ends on the last
  // child, index 2.
  EXPECT_EQ(Marker::instance.get(), group.transform().child(2)->gameObject().getComponent<Marker>());
  EXPECT_EQ(Marker::started, 0);
  EXPECT_EQ(group.transform().parent(), &parent.transform());
  EXPECT_NEAR(group.transform().position().y, 20.0f, 1e-4);
  EXPECT_NEAR(group.transform().localPosition.x, 0.0f, 1e-4);
  EXPECT_NEAR(group.transform().eulerAngles().y, 90.0f, 1e-3);
  runFrames(1);
  EXPECT_EQ(Marker::started, 3);
}

TEST_F(SceneObjectsTest, AReloadKeepsTheKeptAliveObjectAndStaticInstancesAndRebuildsTheRest) {
  int builds = 0;
  world.setSceneBuilder([&](engine::World& w) {
    ++builds;
    w.createObject("Match Director").addComponent<Marker>();
  });
  world.loadScene();
  engine::GameObject& sounds = world.createObject("Audio Manager");
  world.keepAlive(sounds);
  engine::Handle<engine::GameObject> soundsHandle = sounds;
  engine::Handle<engine::GameObject> firstDirector = world.findByName("Match Director");
  // A copy, because the Awake of the rebuilt Marker overwrites the static handle; the copy goes on
  // naming the old one and must then read as absent.
  engine::Handle<Marker> firstInstance = Marker::instance;

  world.reloadScene();
  EXPECT_EQ(builds, 1) << "the reload waits for the end of the frame";
  runFrames(1);

  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(soundsHandle);
  EXPECT_FALSE(firstDirector);
  EXPECT_FALSE(firstInstance);
  ASSERT_TRUE(Marker::instance) << "the static field outlives the reload and names the new instance";
  EXPECT_EQ(&Marker::instance->gameObject(), world.findByName("Match Director"));
  // Just the Marker of the first director was destroyed; the one from the second build is still
  // alive.
  EXPECT_EQ(Marker::destroyed, 1);
}

TEST_F(SceneObjectsTest, TransformsComposeThroughTheirParents) {
  engine::GameObject& saw = world.createObject("swing");
  // A quarter turn about z carries the local offset (4, 0, 0) of the child to (0, 4, 0) in the
  // world.
  saw.transform().setLocalEulerAngles({0, 0, 90});
  engine::GameObject& end = world.createObject("End", &saw);
  end.transform().localPosition = {4, 0, 0};
  EXPECT_NEAR(end.transform().position().x, 0.0f, 1e-5);
  EXPECT_NEAR(end.transform().position().y, 4.0f, 1e-5);

  // Without a parent, local and world values are the same, so the local ones must be rewritten to
  // y = 4 and z = 90 degrees for the object to stay put.
  end.transform().setParent(nullptr);
  EXPECT_NEAR(end.transform().localPosition.y, 4.0f, 1e-5) << "the world pose stays when re-parenting";
  EXPECT_NEAR(end.transform().localEulerAngles().z, 90.0f, 1e-3);
}

TEST(EulerAngles, RoundTripInTheSceneRotationOrder) {
  for (const engine::Vector3& angles : {engine::Vector3{0, 180, 0}, engine::Vector3{30, 135, 10},
                                       engine::Vector3{0, 270, 45}, engine::Vector3{350, 10, 20}}) {
    const engine::Vector3 back = engine::toEulerDegrees(engine::fromEulerDegrees(angles));
    const engine::Quaternion a = engine::fromEulerDegrees(angles);
    const engine::Quaternion b = engine::fromEulerDegrees(back);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    // Comparing rotations also accepts x and z angles that come back written differently, such as
    // -10 for 350.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5) << angles.x << " " << angles.y << " " << angles.z;
    // The y angle must come back as the same number, not just an equal turn: 270 may not return as
    // -90.
    EXPECT_NEAR(back.y, angles.y, 1e-2);
  }
}

}  // namespace

namespace {

TEST_F(SceneObjectsTest, ANewObjectStandsAtTheOriginUnturnedAndUnscaled) {
  // Dirty the heap first so an uninitialised field would show.
  { std::vector<float> junk(4096, 123.0f); }
  engine::GameObject& object = world.createObject("Fresh");
  EXPECT_EQ(object.transform().localPosition, engine::Vector3(0.0f));
  EXPECT_EQ(object.transform().localScale, engine::Vector3(1.0f));
  // A unit quaternion with w of 1 or -1 has no room left for x, y and z, so either sign means no
  // turn.
  EXPECT_NEAR(std::abs(object.transform().localRotation.w), 1.0f, 1e-6);
}

}  // namespace
