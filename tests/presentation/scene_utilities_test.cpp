// The crowd, the object hider, the camera starter volume and the keyboard developer aids.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/parabola_controller.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "presentation/camera_starter.h"
#include "presentation/developer_aids.h"
#include "presentation/object_deactivator.h"
#include "presentation/spectator_controller.h"
#include "support/test_world.h"

namespace {

using testing_support::WorldTest;

// A crowd member's machine: three idle states, one per trigger, from anywhere.
std::shared_ptr<const engine::AnimatorController> crowdController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* clip : {"cheer", "clap", "wave"}) {
    engine::AnimationClip idle;
    idle.name = clip;
    idle.loop = true;
    controller->clips.clips.push_back(idle);
  }
  controller->defaultState = "Cheer";
  controller->triggers = {"spec1", "spec2", "spec3"};
  // States refer to clips by name and transitions to states by name, so the spellings must agree
  // across the three lists.
  for (auto [state, clip] : {std::pair{"Cheer", "cheer"}, std::pair{"Clap", "clap"}, std::pair{"Wave", "wave"}}) {
    engine::AnimatorState entry;
    entry.name = state;
    entry.clip = clip;
    controller->states.push_back(entry);
  }
  // The first trigger leads to the state the machine starts in, so the playing state alone would
  // not prove that a change was made.
  for (auto [trigger, state] : {std::pair{"spec1", "Cheer"}, std::pair{"spec2", "Clap"}, std::pair{"spec3", "Wave"}}) {
    engine::AnimatorTransition transition;
    transition.from = engine::AnimatorTransition::kAnyState;
    transition.trigger = trigger;
    transition.to = state;
    controller->transitions.push_back(transition);
  }
  // Linking comes last, once the clips, states, triggers and transitions that name each other are
  // all present.
  EXPECT_EQ(controller->link(), "");
  return controller;
}

class SceneUtilitiesTest : public WorldTest {};

TEST_F(SceneUtilitiesTest, ASpectatorChangesItsIdleOnceOneToThreeSecondsAfterStart) {
  // A fixed seed gives the same delays on every run, and eight spectators try several of them.
  engine::Random::seed(5);
  for (int trial = 0; trial < 8; ++trial) {
    engine::GameObject& fan = world.createObject("Spectator");
    auto& animator = fan.addComponent<engine::Animator>(crowdController());
    auto& spectator = fan.addComponent<presentation::SpectatorController>();
    spectator.anim = animator;
    // The first frame runs the spectator's start, which slows the animator and schedules the
    // change.
    runFrames(1);
    EXPECT_FLOAT_EQ(animator.speed, 0.9f);
    EXPECT_TRUE(spectator.IsInvoking("StartNewSpect"));
    runFrames(59);  // one second after start: too early
    EXPECT_TRUE(spectator.IsInvoking("StartNewSpect"));
    // 1 + 59 + 125 = 185 frames, or 3.08 s, just past the longest delay. A change that scheduled
    // another would still be pending here.
    runFrames(125);
    EXPECT_FALSE(spectator.IsInvoking("StartNewSpect")) << "the change comes within three seconds, once";
    world.destroy(fan);
  }
}

TEST_F(SceneUtilitiesTest, TheDeactivatorHidesItsObjectWhenCalledByName) {
  engine::GameObject& hint = world.createObject("Hint");
  auto& deactivator = hint.addComponent<presentation::ObjectDeactivator>();
  // Goes through the component's table of named calls, so the text must match the registered
  // spelling exactly.
  EXPECT_TRUE(deactivator.calls().call(deactivator, "Deactive"));
  EXPECT_FALSE(hint.activeSelf());
}

TEST_F(SceneUtilitiesTest, TheTimeScaleDipClimbsBackToOneInProportionToItsLength) {
  auto script = std::make_unique<engine::ScriptedInput>();
  script->key(0.5, engine::Key::P);
  engine::Input::install(world, std::move(script));
  auto& slowMotion = world.createObject("Slow Motion").addComponent<presentation::SlowMotionManager>();
  slowMotion.slowFactor = 0.2f;
  slowMotion.slowMotionLenght = 2.0f;
  runFrames(31);  // the press lands in frame 30
  // The scale regains 1 / slowMotionLenght a second: with a length of 2 that is 0.5 a second, or
  // 0.5 / 60 in the one frame since the dip.
  EXPECT_NEAR(world.time.timeScale, 0.2f + 0.5f / 60.0f, 0.02f);
  // The physics step shrinks with the time scale, from 0.02 to 0.004, so steps come as often in
  // real time as before.
  EXPECT_NEAR(world.time.fixedDeltaTime, 0.02f * 0.2f, 0.001f);
  // After about 1.57 s the scale is 0.2 + 0.78 = 0.98, just short of 1. Three more frames would
  // take it to about 1.01, so the exact 1 below also shows that it is capped.
  runFrames(94);  // 1.57 s of real time after the dip
  EXPECT_LT(world.time.timeScale, 1.0f);
  runFrames(3);  // 1.62 s: 0.2 + 1.6 / 2 = 1
  EXPECT_FLOAT_EQ(world.time.timeScale, 1.0f);
  EXPECT_FLOAT_EQ(world.time.fixedDeltaTime, 0.02f);
  EXPECT_FLOAT_EQ(world.time.maximumDeltaTime, 0.15f);
}

TEST_F(SceneUtilitiesTest, TheStarterVolumeEnablesTheCameraOnEveryOtherEntryAndIgnoresTheForearm) {
  // Physics is installed before the colliders and bodies are made.
  engine::installPhysics(world);
  engine::GameObject& cameraObject = world.createObject("Main Camera");
  auto& script = cameraObject.addComponent<presentation::CameraScript>();
  script.setEnabled(false);
  engine::GameObject& volume = world.createObject("Camera Starter");
  volume.addComponent<engine::BoxCollider>().isTrigger = true;
  auto& starter = volume.addComponent<presentation::CameraStarter>();
  starter.cameraScript = script;

  struct Entry {
    const char* colliderName;
    bool enabledAfter;
    int counterAfter;
  };
  // The camera is switched off again before each entry, to see whether that entry switches it on.
  for (const Entry& e : {Entry{"Base HumanRForearm", false, 0}, Entry{"Player", true, 1}, Entry{"Player", false, 0},
                         Entry{"Player", true, 1}}) {
    script.setEnabled(false);
    engine::GameObject& visitor = world.createObject(e.colliderName);
    // A kinematic body does not fall, so the visitor stays inside the volume, where it is created.
    visitor.addComponent<engine::Rigidbody>().isKinematic = true;
    visitor.addComponent<engine::SphereCollider>().radius = 0.3f;
    runFrames(3);
    EXPECT_EQ(script.enabled(), e.enabledAfter) << e.colliderName;
    EXPECT_EQ(starter.counter, e.counterAfter) << e.colliderName;
    world.destroy(visitor);
    // Lets the destroyed visitor leave before the next one is made, so that each pass counts as a
    // new entry.
    runFrames(1);
  }
}

TEST_F(SceneUtilitiesTest, TheParabolaTesterStartsItsFollowerOnZ) {
  auto script = std::make_unique<engine::ScriptedInput>();
  // The press at 0.2 s falls in about the twelfth frame: ten frames are too few to reach it, and
  // fifteen are enough.
  script->key(0.2, engine::Key::Z);
  engine::Input::install(world, std::move(script));
  engine::GameObject& path = world.createObject("Path");
  // The path's children are made in the order start, top and end.
  for (engine::Vector3 point : {engine::Vector3{0, 0, 0}, engine::Vector3{2, 5, 0}, engine::Vector3{4, 0, 0}}) {
    world.createObject("Point", &path).transform().localPosition = point;
  }
  engine::GameObject& jumper = world.createObject("Jumper");
  auto& follower = jumper.addComponent<engine::ParabolaController>();
  follower.parabolaRoot = path;
  jumper.addComponent<presentation::CharacterJump>();
  runFrames(10);
  EXPECT_FALSE(follower.isAnimating());
  runFrames(5);
  EXPECT_TRUE(follower.isAnimating());
}

}  // namespace
