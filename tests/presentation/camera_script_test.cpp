// The camera's rules: where it goes in each mode, its lowest height, and how its field of view eases.
#include <gtest/gtest.h>

#include "presentation/camera_rotator.h"
#include "presentation/camera_script.h"
#include "support/test_world.h"

namespace {

using presentation::CameraScript;

// The script and the camera it drives share one object, and the world owns everything the raw
// pointers name. The jumper is only made here: each test chooses the target and mode, then runs
// frames and reads the result.
class CameraScriptTest : public testing_support::WorldTest {
 protected:
  CameraScriptTest() {
    engine::GameObject& cameraObject = world.createObject("Main Camera");
    // Starts off centre at x = 2, so a drift toward 0 can be told from staying put and from moving
    // to the jumper.
    cameraObject.transform().localPosition = {2.0f, 6.0f, -18.0f};
    camera = &cameraObject.addComponent<engine::Camera>();
    script = &cameraObject.addComponent<CameraScript>();
    script->gameCamera = *camera;
    jumper = &world.createObject("Player");
  }
  engine::Camera* camera;
  CameraScript* script;
  engine::GameObject* jumper;
};

TEST_F(CameraScriptTest, FollowingRecentresOnTheSeeSawAndTracksOnlyTheHeight) {
  jumper->transform().localPosition = {3.5f, 12.0f, 0.0f};
  script->target = *jumper;
  runFrames(1);
  const engine::Vector3 p = script->transform().position();
  // The share of the remaining distance covered in one 1/60 s frame; x moves from 2 to 2 - 2t.
  const float t = (1.0f / 60.0f) * script->smooth;
  EXPECT_NEAR(p.x, 2.0f + (0.0f - 2.0f) * t, 1e-4) << "drifts toward x = 0, not toward the jumper";
  // The height takes its full value in the first frame, while x only eases toward its goal.
  EXPECT_FLOAT_EQ(p.y, 12.0f + script->followingYOffset);
  EXPECT_FLOAT_EQ(p.z, CameraScript::kDepth);
  runFrames(300);
  EXPECT_NEAR(script->transform().position().x, 0.0f, 1e-3);
}

TEST_F(CameraScriptTest, ZoomingSlidesTowardTheTarget) {
  jumper->transform().localPosition = {-3.5f, 20.0f, 0.0f};
  script->target = *jumper;
  script->SwitchToZoomOut();
  runFrames(300);
  EXPECT_NEAR(script->transform().position().x, -3.5f, 1e-3);
  // The target's 20 plus 2: zooming keeps the height above the jumper and differs in following its
  // x as well.
  EXPECT_FLOAT_EQ(script->transform().position().y, 22.0f);
}

TEST_F(CameraScriptTest, ATargetFarBelowKeepsTheCameraAtItsLowestHeight) {
  jumper->transform().localPosition = {0.0f, -30.0f, 0.0f};
  script->target = *jumper;
  runFrames(1);
  EXPECT_FLOAT_EQ(script->transform().position().y, CameraScript::kMinimumHeight);
}

TEST_F(CameraScriptTest, WithNeitherModeOrNoTargetTheCameraStaysButTheViewStillEases) {
  struct Case {
    bool hasTarget;
    bool following;
    bool zooming;
    float expectedFieldOfView;
  };
  // zoom is 40 in all three cases, yet only the zooming one ends there. The others ease to 60, so
  // the zoom value counts in zoom mode alone.
  for (const Case& c : {Case{false, true, false, 60.0f}, Case{false, false, true, 40.0f},
                        Case{true, false, false, 60.0f}}) {
    // The three cases share one script, so everything is set again for each. A view of 75 differs
    // from both goals, so arriving at 60 or 40 proves that it eased.
    camera->fieldOfView = 75.0f;
    script->transform().localPosition = {2.0f, 6.0f, -18.0f};
    script->target = c.hasTarget ? engine::Handle<engine::GameObject>(*jumper) : engine::Handle<engine::GameObject>();
    // Far from the camera in x and height, so following it even slightly would break the exact
    // position check.
    jumper->transform().localPosition = {3.5f, 15.0f, 0.0f};
    script->isFollowing = c.following;
    script->isZooming = c.zooming;
    script->zoom = 40.0f;
    runFrames(240);
    EXPECT_EQ(script->transform().position(), engine::Vector3(2.0f, 6.0f, -18.0f));
    EXPECT_NEAR(camera->fieldOfView, c.expectedFieldOfView, 0.01f);
  }
}

TEST_F(CameraScriptTest, TheFieldOfViewEasesOncePerPhysicsStep) {
  camera->fieldOfView = 60.0f;
  script->SwitchToZoomOut();
  runFrames(6);  // 0.1 s: five steps of 0.02 s
  float expected = 60.0f;
  // Replays the easing by hand: each step closes 0.02 * smooth of the gap still left, so the first
  // adds 0.3 * smooth to 60. Easing once per frame would make six smaller moves instead of five.
  for (int step = 0; step < 5; ++step) expected += (75.0f - expected) * 0.02f * script->smooth;
  EXPECT_NEAR(camera->fieldOfView, expected, 1e-3);
}

TEST_F(CameraScriptTest, TheSwitchesSetModeAndZoom) {
  struct Case {
    void (CameraScript::*switchTo)();
    bool following;
    bool zooming;
    float zoom;
  };
  // Nothing is reset between cases, so each switch has to undo the one before: zooming in must
  // clear the following that the normal mode set.
  for (const Case& c : {Case{&CameraScript::SwitchToNormal, true, false, 60.0f},
                        Case{&CameraScript::SwitchToZoomIn, false, true, 40.0f},
                        Case{&CameraScript::SwitchToZoomOut, false, true, 75.0f}}) {
    (script->*c.switchTo)();
    EXPECT_EQ(script->isFollowing, c.following);
    EXPECT_EQ(script->isZooming, c.zooming);
    EXPECT_FLOAT_EQ(script->zoom, c.zoom);
  }
}

TEST_F(CameraScriptTest, TheRotatorTurnsItsObjectAtItsSpeed) {
  auto& rotator = world.createObject("Sky Wheel").addComponent<presentation::CameraRotator>();
  rotator.speed = 30.0f;
  runFrames(60);  // one second: fifty steps
  // Fifty steps of 0.02 s at 30 degrees a second make 30 degrees. One step is 0.6, so the
  // tolerance of 0.05 catches a single step too many or too few.
  EXPECT_NEAR(rotator.transform().localEulerAngles().y, 30.0f, 0.05f);
}

}  // namespace
