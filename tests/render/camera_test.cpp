// The camera as the UI sees it: where a scene point lands on the window, and which camera is the main one.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "support/test_world.h"

namespace {

using engine::Camera;
using engine::Vector3;

// Tests place cameras in the fixture's world through cameraAt, then either project scene points
// with worldToScreenPoint and compare them with window pixels, or ask Camera::main() which camera
// is picked. The window size is state shared through engine::Screen, so the constructor sets a 540
// × 960 portrait window and the destructor puts the default size back for whatever runs next.
// Screen points count from the bottom left with y upward, and their z is the depth along the
// camera's forward axis in world units.
class CameraTest : public testing_support::WorldTest {
 protected:
  CameraTest() { engine::Screen::setSize(540, 960); }
  ~CameraTest() override { engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }

  // Each call creates a new object, so the order of calls is the order in which Camera::main()
  // meets the cameras.
  Camera& cameraAt(Vector3 position, Vector3 euler, const char* tag = "MainCamera") {
    engine::GameObject& object = world.createObject("Camera");
    object.tag = tag;
    object.transform().localPosition = position;
    object.transform().setLocalEulerAngles(euler);
    return object.addComponent<Camera>();
  }
};

TEST_F(CameraTest, PointsInFrontLandOnTheCentreAndTheEdgesOfThePortraitWindow) {
  // 60 degrees tall: at 10 units ahead the view is 2 × 10 × tan 30° high and 9/16 of that wide.
  Camera& camera = cameraAt({0.0f, 4.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
  // No field of view is set, so this relies on the default of 60 degrees. The half height is about
  // 5.77 and the half width about 3.25; the point halfway to both edges lands at 270 + 135 = 405
  // and 480 + 240 = 720.
  const float halfHeight = 10.0f * std::tan(glm::radians(30.0f));
  const float halfWidth = halfHeight * 540.0f / 960.0f;
  struct Case {
    Vector3 world;
    float x, y;
  };
  for (const Case& c : {Case{{0.0f, 4.0f, 0.0f}, 270.0f, 480.0f}, Case{{0.0f, 4.0f + halfHeight, 0.0f}, 270.0f, 960.0f},
                        Case{{0.0f, 4.0f - halfHeight, 0.0f}, 270.0f, 0.0f},
                        Case{{halfWidth, 4.0f, 0.0f}, 540.0f, 480.0f}, Case{{-halfWidth, 4.0f, 0.0f}, 0.0f, 480.0f},
                        Case{{halfWidth / 2.0f, 4.0f + halfHeight / 2.0f, 0.0f}, 405.0f, 720.0f}}) {
    const Vector3 screen = camera.worldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.x, 0.05f) << c.world.x << ", " << c.world.y;
    EXPECT_NEAR(screen.y, c.y, 0.05f) << c.world.x << ", " << c.world.y;
    EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
  }
}

TEST_F(CameraTest, ATurnedCameraSeesWhatLiesAlongItsForwardAndReportsPointsBehindItAsNegativeDepth) {
  // Turned 90 degrees about up, the camera looks along +x; +z is then on its left.
  Camera& camera = cameraAt({0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f});
  const Vector3 ahead = camera.worldToScreenPoint({5.0f, 0.0f, 0.0f});
  EXPECT_NEAR(ahead.x, 270.0f, 0.05f);
  EXPECT_NEAR(ahead.y, 480.0f, 0.05f);
  EXPECT_NEAR(ahead.z, 5.0f, 1e-4f);
  // Only the side is checked: a mirrored x axis would go unnoticed with the centred point above.
  EXPECT_LT(camera.worldToScreenPoint({5.0f, 0.0f, 1.0f}).x, 270.0f);
  EXPECT_NEAR(camera.worldToScreenPoint({-3.0f, 0.0f, 0.0f}).z, -3.0f, 1e-4f);
}

TEST_F(CameraTest, AWiderFieldOfViewBringsAnEdgePointTowardTheCentre) {
  Camera& camera = cameraAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
  camera.fieldOfView = 40.0f;
  // Height 2 at depth 10 is a slope of 0.2. At 40 degrees that lands near 480 + 264 = 744, at 75
  // degrees near 480 + 125 = 605.
  const float zoomedIn = camera.worldToScreenPoint({0.0f, 2.0f, 10.0f}).y;
  camera.fieldOfView = 75.0f;
  const float zoomedOut = camera.worldToScreenPoint({0.0f, 2.0f, 10.0f}).y;
  EXPECT_NEAR(zoomedIn, 480.0f + 480.0f * 0.2f / std::tan(glm::radians(20.0f)), 0.1f);
  EXPECT_NEAR(zoomedOut, 480.0f + 480.0f * 0.2f / std::tan(glm::radians(37.5f)), 0.1f);
}

TEST_F(CameraTest, TheWindowsShapeSetsHowWideTheViewIs) {
  Camera& camera = cameraAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
  // The camera already exists when the window changes, so the aspect ratio has to be read at
  // projection time. With the portrait shape the corner's x would be 270 + 480 = 750 instead of
  // 960.
  engine::Screen::setSize(960, 960);
  // Square: a point at 45 degrees' worth of half height to the right sits as far right as it is high.
  const float half = 10.0f * std::tan(glm::radians(30.0f));
  const Vector3 corner = camera.worldToScreenPoint({half, half, 10.0f});
  EXPECT_NEAR(corner.x, 960.0f, 0.1f);
  EXPECT_NEAR(corner.y, 960.0f, 0.1f);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstActiveEnabledOneTaggedMainCameraElseTheFirstActiveEnabledOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& untagged = cameraAt({}, {}, "Untagged");
  EXPECT_EQ(Camera::main(), &untagged);
  Camera& hiddenMain = cameraAt({}, {});
  Camera& disabledMain = cameraAt({}, {});
  Camera& main = cameraAt({}, {});
  Camera& laterMain = cameraAt({}, {});
  // The untagged camera is older, but the tag outranks age; among the tagged ones the first
  // created wins.
  EXPECT_EQ(Camera::main(), &hiddenMain);

  hiddenMain.gameObject().setActive(false);
  disabledMain.enabled = false;
  EXPECT_EQ(Camera::main(), &main);

  world.destroy(main.gameObject());
  // A frame runs before the next lookup, so the test does not depend on destroy removing the
  // object at once.
  runFrames(1);
  EXPECT_EQ(Camera::main(), &laterMain);

  laterMain.enabled = false;
  // Every tagged camera is now inactive, disabled or destroyed, which leaves the untagged one as
  // the fallback.
  EXPECT_EQ(Camera::main(), &untagged);
}

}  // namespace
