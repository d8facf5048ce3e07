// The crowd: its animation data fits its figures, it keeps changing idles through a match, and it sits
// where it never hides the jumpers or gets in their way.
#include "scene/scenery/crowd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "engine/mesh_shape.h"
#include "engine/random.h"
#include "environment_fixture.h"
#include "presentation/spectator_controller.h"
#include "scene/jumpers/acrobat_rig.h"
#include "scene/jumpers/jumper_values.h"

namespace {

using scene_testing::EnvironmentTest;

// The search goes depth first and never compares the root itself. The first child with the name
// wins, and nullptr comes back when nothing below has it.
engine::GameObject* findBelow(engine::GameObject& root, const std::string& name) {
  for (engine::Transform* child : root.transform().children()) {
    if (child->gameObject().name == name) return &child->gameObject();
    if (engine::GameObject* found = findBelow(child->gameObject(), name)) return found;
  }
  return nullptr;
}

TEST_F(EnvironmentTest, EachOfTheThreeTriggersLeadsFromAnywhereToItsOwnIdleAndMovesOnlyTheFiguresBones) {
  const auto loaded = scene::loadSpectatorController(SEESAW_SOURCE_ASSETS);
  // A failed load has to stop the test here, because the next line dereferences the loaded value.
  ASSERT_TRUE(loaded) << loaded.error;
  const engine::AnimatorController& controller = *loaded.value;

  std::set<std::string> idles;
  for (const char* trigger : {"spec1", "spec2", "spec3"}) {
    // Gathers the state each start ends in. One entry after the loop means the trigger's result
    // does not depend on where the spectator was.
    std::set<std::string> reached;
    for (const auto& state : controller.states) {
      engine::GameObject& fan = scene::buildSpectator(world, "Fan", 0, 0, loaded.value);
      auto* animator = fan.getComponent<engine::Animator>();
      // Play needs its own frame before the trigger is set, so that the trigger is answered from
      // this state and not from the one a new figure starts in. The transition then has a single
      // frame to take hold before the name is read.
      animator->Play(state.name);
      runFrames(1);
      animator->SetTrigger(trigger);
      runFrames(1);
      reached.insert(animator->currentStateName());
      world.destroy(fan);
      runFrames(1);
    }
    EXPECT_EQ(reached.size(), 1u) << trigger << " leads to one idle whatever the spectator was doing";
    idles.insert(*reached.begin());
  }
  EXPECT_EQ(idles.size(), 3u) << "three different idles";

  engine::GameObject& fan = scene::buildSpectator(world, "Fan", 0, 0, loaded.value);
  for (const std::string& bone : controller.clips.bones) {
    EXPECT_NE(findBelow(fan, bone), nullptr) << bone << " is moved by a clip but the figure has no such part";
  }
  runFrames(2);
  EXPECT_FALSE(logged("no bone named")) << "no clip names a bone the figure lacks";
}

TEST_F(EnvironmentTest, ASpectatorKeepsSwitchingIdlesThroughAMatch) {
  const auto loaded = scene::loadSpectatorController(SEESAW_SOURCE_ASSETS);
  ASSERT_TRUE(loaded) << loaded.error;
  // Seeded before the spectator is built, so that its random draws repeat from run to run and the
  // count of changes below stays the same.
  engine::Random::seed(11);
  engine::GameObject& fan = scene::buildSpectator(world, "Fan", 0, 0, loaded.value);
  auto* animator = fan.getComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_EQ(fan.getComponent<presentation::SpectatorController>()->anim.get(), animator);

  // A change is a new state, or the same one entered again (its time starts over).
  int changes = 0;
  std::set<std::string> seen;
  std::string state;
  float time = 0.0f;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    runFrames(1);
    // The saved state starts out empty, so the first frame already counts as one change.
    if (animator->currentStateName() != state || animator->normalizedTime() < time) ++changes;
    state = animator->currentStateName();
    time = animator->normalizedTime();
    seen.insert(state);
  }
  // One change every 4.3 to 6.3 s: the clip's 3 s at 0.9 speed, then the 1 to 3 s wait its end starts.
  EXPECT_GE(changes, 9) << "the crowd must not settle into one idle";
  // The loop runs 3600 frames, a minute at 60 a second. Waits of 6.3 s give 60 / 6.3, about 9.5
  // changes, and waits of 4.3 s give about 13.9. The first frame adds one more, which still fits
  // under 16.
  EXPECT_LE(changes, 16) << "nor twitch from one to the next";
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_FALSE(logged("no behaviour on it has the operation")) << "the clips' events reach the spectator";
}

TEST_F(EnvironmentTest, TheCrowdSitsBehindTheSeeSawWithItsHeadsBelowAStandingJumpersMiddle) {
  build();
  ASSERT_TRUE(parts.crowd);
  // Where a standing jumper's middle shows on screen, at either end of the plank.
  const float middle = scene::jumper_values::kStandHeight + scene::kAcrobatHeight / 2.0f;
  const float jumperMiddleOnScreen =
      parts.camera->worldToScreenPoint({scene::jumper_values::kStandX, middle, 0.0f}).y;

  int spectators = 0;
  for (engine::Transform* child : parts.crowd->transform().children()) {
    engine::GameObject& seat = child->gameObject();
    // Children without the controller are not spectators, and they are left out of both the checks
    // and the count.
    if (!seat.getComponent<presentation::SpectatorController>()) continue;
    ++spectators;
    EXPECT_GE(seat.transform().position().z, 3.0f) << seat.name << " sits clear of the flights";
    // The highest corner of any of its shapes' boxes, at rest.
    float top = -1e9f;
    for (const engine::MeshShape* shape : seat.getComponentsInChildren<engine::MeshShape>()) {
      // The three bits of the corner number pick the signs: corner 5 is binary 101, which gives
      // +x, -y, +z.
      for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 half = shape->size * 0.5f;
        const engine::Vector3 local = shape->center + engine::Vector3(corner & 1 ? half.x : -half.x,
                                                                      corner & 2 ? half.y : -half.y,
                                                                      corner & 4 ? half.z : -half.z);
        const engine::Vector3 world = shape->transform().transformPoint(local);
        // The maximum is taken after projection, since with perspective the highest corner in the
        // world need not be the highest on screen. Screen y grows upwards, so a larger value is
        // nearer the top.
        top = std::max(top, parts.camera->worldToScreenPoint(world).y);
      }
    }
    EXPECT_LT(top, jumperMiddleOnScreen) << seat.name;
  }
  // Without a minimum count, an empty crowd would pass the loop above with nothing checked.
  EXPECT_GE(spectators, 30);
}

}  // namespace
