// Pressing buttons by name from a script: at the frame asked for, only shown and usable buttons, the
// first of several alike, and a press that finds nothing is reported, not lost silently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/button_script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

namespace {

// Gives each test a world with input, UI and a button script installed, plus a canvas to hang
// buttons on. The button() helper builds a clickable object whose handler writes its name and the
// current frame into clicks. Tests either schedule presses on the script and run frames, or call
// pressButton for an immediate press, and then compare clicks.
class ScriptedPressesTest : public testing_support::WorldTest {
 protected:
  ScriptedPressesTest() {
    engine::Input::install(world, nullptr);
    engine::installUi(world, nullptr, nullptr);
    script = &engine::installButtonScript(world);
    canvas.addComponent<engine::Canvas>();
  }

  engine::Button& button(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject& object = world.createObject(name, parent ? parent : &canvas);
    object.addComponent<engine::UiRect>();
    object.addComponent<engine::Image>();
    auto& added = object.addComponent<engine::Button>();
    // The handler captures the fixture and the object by reference, so name and frame are read at
    // the moment of the click.
    added.onClick.add([this, &object] { clicks.push_back(object.name + "@" + std::to_string(world.time.frameCount)); });
    return added;
  }

  engine::GameObject& canvas = world.createObject("Canvas");
  engine::ButtonScript* script = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(ScriptedPressesTest, APressHappensInTheFrameItIsScheduledFor) {
  button("Play Button");
  button("Retry Button");
  // Scheduled out of order on purpose: frame 3 must come before frame 5, and the two presses for
  // frame 5 must keep the order in which they were scheduled.
  script->press("Retry Button", 5).press("Play Button", 3).press("Play Button", 5);
  runFrames(10);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play Button@3", "Retry Button@5", "Play Button@5"}));
  EXPECT_EQ(script->pending(), 0);
}

TEST_F(ScriptedPressesTest, OnlyAShownUsableButtonIsPressed) {
  engine::GameObject& hiddenPanel = world.createObject("Hidden Panel", &canvas);
  hiddenPanel.setActive(false);
  button("Retry Button", &hiddenPanel);
  // The hidden and the switched-off button exist before the usable one, so taking the first match
  // by name alone would pick a wrong one.
  engine::Button& off = button("Retry Button");
  off.interactable = false;
  engine::Button& shown = button("Retry Button");
  EXPECT_TRUE(engine::pressButton(world, "Retry Button"));
  ASSERT_EQ(clicks.size(), 1u);
  shown.setEnabled(false);
  EXPECT_FALSE(engine::pressButton(world, "Retry Button"));
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ScriptedPressesTest, APressThatFindsNoButtonIsLoggedAndDropped) {
  script->press("Next Game Button", 2);
  runFrames(3);
  EXPECT_TRUE(logged("no usable button \"Next Game Button\" at frame 2"));
  EXPECT_EQ(script->pending(), 0);
  // The button appears only after the press was dropped, so a press still waiting would show up as
  // a click here.
  button("Next Game Button");
  runFrames(3);
  EXPECT_TRUE(clicks.empty()) << "a dropped press does not come back later";
}

TEST_F(ScriptedPressesTest, APressForAFramePastIsDroppedNotDoneLate) {
  button("Play Button");
  runFrames(5);
  script->press("Play Button", 2);
  runFrames(1);
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(logged("already past"));
}

TEST_F(ScriptedPressesTest, ThePressesOutliveASceneReload) {
  world.setSceneBuilder([this](engine::World& w) {
    engine::GameObject& root = w.createObject("Reloaded Canvas");
    // The builder passes its own root as parent, because button() would otherwise hang the new
    // button on the fixture's canvas.
    root.addComponent<engine::Canvas>();
    button("Play Button", &root);
  });
  world.loadScene();
  // Scheduled before the reload but due after it, so the click must land on the button that the
  // second run of the builder made.
  script->press("Play Button", 4);
  runFrames(1);
  world.reloadScene();
  runFrames(5);
  EXPECT_EQ(clicks, std::vector<std::string>{"Play Button@4"});
}

}  // namespace
