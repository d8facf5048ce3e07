// When a scene's first look is ready to be shown: a window holds back the frames of a scene still being
// made (a loading gate that has just opened the menus), and never a frame of a scene already playing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/frame_system.h"
#include "support/test_world.h"

namespace {

using testing_support::WorldTest;

class Idle : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;
};

// Opens in its first Update what the scene keeps inactive until then, as the level configuration does
// with the match director.
class Gate : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;
  engine::Handle<engine::GameObject> menu;
  void Update() override {
    if (auto* opened = menu.get(); opened && !opened->activeSelf()) opened->setActive(true);
  }
};

// Makes a new object every frame from `from` on, as a match makes score labels and particles.
class Spawner : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;
  int from = 0;
  void Update() override {
    if (gameObject().world().time.frameCount >= from) gameObject().world().createObject("Spawned").addComponent<Idle>();
  }
};

// Counts the frames drawn.
class RenderCounter : public engine::FrameSystem {
 public:
  explicit RenderCounter(int& renders) : renders_(renders) {}
  void render() override { ++renders_; }

 private:
  int& renders_;
};

class SceneSettlingTest : public WorldTest {
 protected:
  void gatedScene() {
    world.setSceneBuilder([](engine::World& w) {
      engine::GameObject& menu = w.createObject("Menu");
      menu.addComponent<Idle>();
      menu.setActive(false);
      w.createObject("Gate").addComponent<Gate>().menu = &menu;
    });
    world.loadScene();
  }

  // Whether the window would show each of the next `frames` frames.
  std::vector<bool> shown(int frames) {
    std::vector<bool> shown;
    for (int i = 0; i < frames; ++i) {
      runFrames(1);
      shown.push_back(!world.sceneSettling());
    }
    return shown;
  }
};

TEST_F(SceneSettlingTest, TheFirstFrameSeenIsTheOneAfterTheGateHasOpened) {
  gatedScene();
  EXPECT_EQ(shown(3), (std::vector<bool>{false, true, true}));
}

TEST_F(SceneSettlingTest, AReloadedSceneIsHeldBackUntilItsGateHasOpenedAgain) {
  gatedScene();
  runFrames(4);
  world.reloadScene();
  // The reload happens at the end of the frame that asked for it, so that frame draws the new scene unstarted.
  EXPECT_EQ(shown(4), (std::vector<bool>{false, false, true, true}));
}

TEST_F(SceneSettlingTest, AWindowThatHoldsBackASettlingFrameDoesNotDrawItEither) {
  int renders = 0;
  world.addSystem(std::make_unique<RenderCounter>(renders));
  world.drawsSettlingFrames = false;
  gatedScene();
  runFrames(1);
  EXPECT_EQ(renders, 0);
  runFrames(2);
  EXPECT_EQ(renders, 2);
}

TEST_F(SceneSettlingTest, ASceneWithoutAGateIsShownFromItsFirstFrame) {
  world.setSceneBuilder([](engine::World& w) { w.createObject("Still").addComponent<Idle>(); });
  world.loadScene();
  EXPECT_EQ(shown(2), (std::vector<bool>{true, true}));
}

TEST_F(SceneSettlingTest, ObjectsMadeWhileTheSceneIsPlayingNeverHoldAFrameBack) {
  world.setSceneBuilder([](engine::World& w) { w.createObject("Spawner").addComponent<Spawner>().from = 3; });
  world.loadScene();
  EXPECT_EQ(shown(5), (std::vector<bool>{true, true, true, true, true}));
}

}  // namespace
