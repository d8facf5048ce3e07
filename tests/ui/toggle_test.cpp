// The toggle: a click flips it and reports the new state; its checkmark shows while it is on.
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace {

using engine::Toggle;

// Clicks a toggle or sets it in code, and compares its state, its checkmark's enabled flag and the
// values it reports. toggle() builds the box with the checkmark as its child, hands the checkmark
// over as the graphic and records every report in order. The pointer tests queue their presses
// before install and check the state between the scripted times.
class ToggleTest : public ui_testing::UiTest {
 protected:
  Toggle& toggle() {
    engine::GameObject& box = centred("Register", {0, 0}, {100, 100});
    box.addComponent<engine::Image>();
    auto& added = box.addComponent<Toggle>();
    checkmark = &centred("Checkmark", {0, 0}, {80, 80}, &box).addComponent<engine::Image>();
    added.graphic = checkmark;
    added.onValueChanged.add([this](bool on) { reported.push_back(on); });
    return added;
  }
  engine::Image* checkmark = nullptr;
  std::vector<bool> reported;
};

TEST_F(ToggleTest, EachClickFlipsItAndReportsTheNewState) {
  script->press(0.1, {270, 480}).release(0.2).press(0.3, {270, 480}).release(0.4);
  install({540, 960}, false);
  Toggle& registered = toggle();
  runFor(0.1);
  EXPECT_FALSE(checkmark->enabled()) << "off at first, so no checkmark";
  // By 0.25 only the first release, at 0.2, has happened, so the toggle has flipped once.
  runFor(0.25);
  EXPECT_TRUE(registered.isOn());
  EXPECT_TRUE(checkmark->enabled());
  runFor(0.5);
  EXPECT_FALSE(registered.isOn());
  EXPECT_FALSE(checkmark->enabled());
  EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SettingTheSameStateReportsNothing) {
  install();
  Toggle& registered = toggle();
  registered.setIsOn(true);
  registered.setIsOn(true);
  registered.setIsOn(false);
  // Three calls give two reports: the repeated true changes nothing, while both real changes are
  // reported even though no click made them.
  EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, ANonInteractableToggleIgnoresTheFinger) {
  script->press(0.1, {270, 480}).release(0.2);
  install({540, 960}, false);
  Toggle& registered = toggle();
  // The scripted press and release would be a full click on the box, so only this flag keeps the
  // toggle off.
  registered.interactable = false;
  runFor(0.3);
  EXPECT_FALSE(registered.isOn());
  EXPECT_TRUE(reported.empty());
}

}  // namespace
