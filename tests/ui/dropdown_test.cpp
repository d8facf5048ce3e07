// The drop-down list: a click opens it, a click on an option chooses it and reports it, a click elsewhere
// closes it and goes no further.
#include "engine/ui/dropdown.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace {

using engine::Dropdown;
using engine::ScreenRect;
using engine::Vector2;

// At 540 × 960 the drop-down covers window (170, 455) to (370, 505); its open list hangs below it in rows
// of 50 px: option 0 from 405 to 455, option 1 from 355, option 2 from 305.
constexpr Vector2 kOnDropdown{270, 480};
// The middle of option 2's row, which runs from 305 to 355.
constexpr Vector2 kOnOption2{270, 330};

class DropdownTest : public ui_testing::UiTest {
 protected:
  // Makes a list of four options, so valid indices are 0 to 3. Its size of 400 by 100 canvas units
  // is 200 by 50 px here, as the canvas is drawn at half scale.
  Dropdown& dropdown() {
    engine::GameObject& object = centred("Mode", {0, 0}, {400, 100});
    object.addComponent<engine::Image>();
    auto& added = object.addComponent<Dropdown>();
    added.options = {"Off", "Random", "Buttons", "Always"};
    added.onValueChanged.add([this](int index) { reported.push_back(index); });
    return added;
  }
  // Every index the list reports, in order; a value set without a change adds nothing.
  std::vector<int> reported;
};

TEST_F(DropdownTest, ClickingItOpensTheListAndClickingAnOptionChoosesItAndCloses) {
  script->press(0.1, kOnDropdown).release(0.2).press(0.3, kOnOption2).release(0.4);
  install({540, 960}, false);
  Dropdown& mode = dropdown();
  // Stops between the first release at 0.2 and the second press at 0.3, when the list should be
  // open and nothing chosen.
  runFor(0.25);
  EXPECT_TRUE(mode.isExpanded());
  runFor(0.5);
  EXPECT_EQ(mode.value(), 2);
  EXPECT_EQ(mode.captionText(), "Buttons");
  EXPECT_EQ(reported, (std::vector<int>{2}));
  EXPECT_FALSE(mode.isExpanded());
}

TEST_F(DropdownTest, APressOutsideTheOpenListClosesItAndClicksNothingBelow) {
  // (270, 150) is on the button and outside the list.
  script->press(0.1, kOnDropdown).release(0.2).press(0.3, {270, 150}).release(0.4);
  install({540, 960}, false);
  Dropdown& mode = dropdown();
  int clicks = 0;
  // At half scale -660 is 330 px below the centre at 480, which puts the button at 150. The four
  // rows end at 255, so the press misses the list.
  centred("Save", {0, -660}, {400, 100}).addComponent<engine::Button>().onClick.add([&] { ++clicks; });
  runFor(0.5);
  EXPECT_FALSE(mode.isExpanded());
  EXPECT_EQ(mode.value(), 0);
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(clicks, 0);
}

TEST_F(DropdownTest, AValueIsKeptInTheListAndReportedOnlyWhenItChanges) {
  install();
  Dropdown& mode = dropdown();
  // 9 is held to the last index, 3, and -2 to 0. Setting 1 or 0 a second time changes nothing, so
  // five calls give three reports.
  const std::vector<std::pair<int, int>> setAndGet{{1, 1}, {1, 1}, {9, 3}, {-2, 0}, {0, 0}};
  for (const auto& [set, got] : setAndGet) {
    mode.setValue(set);
    EXPECT_EQ(mode.value(), got) << "set " << set;
  }
  EXPECT_EQ(reported, (std::vector<int>{1, 3, 0}));
}

TEST_F(DropdownTest, TheListOpensAboveWhenItWouldRunOffTheBottom) {
  install();
  Dropdown& mode = dropdown();
  mode.options = {"a", "b", "c"};
  // Three rows of the box's own height, 50, hang from its lower edge at 500 and end at 350.
  const std::vector<ScreenRect> below = mode.listRows({{0, 500}, {100, 550}});
  ASSERT_EQ(below.size(), 3u);
  EXPECT_EQ(below[0].max, Vector2(100, 500));
  EXPECT_EQ(below[2].min, Vector2(0, 350));
  // Below this box the rows would run from 50 down to -100, so they stand on its upper edge
  // instead, from 100 to 250.
  const std::vector<ScreenRect> above = mode.listRows({{0, 50}, {100, 100}});
  ASSERT_EQ(above.size(), 3u);
  EXPECT_EQ(above[0].max, Vector2(100, 250)) << "the first option is still the top row";
  EXPECT_EQ(above[2].min, Vector2(0, 100));
}

TEST_F(DropdownTest, TheOpenListIsDrawnOverEverythingWithTheChosenRowMarked) {
  install({540, 960});
  Dropdown& mode = dropdown();
  mode.chosenItemColor = {0.0f, 0.7f, 0.0f, 1.0f};
  mode.setValue(1);
  // Made after the drop-down and lying across its rows, so it would cover them if the list were
  // drawn in the usual order. Its blue of 0.9 marks its place among the quads.
  centred("Later Panel", {0, -200}, {1080, 400}).addComponent<engine::Image>().color = {0.0f, 0.0f, 0.9f, 1.0f};
  mode.press();
  frame();
  std::vector<float> rowQuadsTop;  // untextured quads after the panel
  bool afterPanel = false;
  for (const engine::UiQuad& quad : painter.quads) {
    if (quad.color.b == 0.9f) afterPanel = true;
    // Quads with a texture are passed over, which leaves the plain row backgrounds.
    if (afterPanel && quad.texture == 0 && quad.color.b != 0.9f) rowQuadsTop.push_back(quad.max.y);
  }
  EXPECT_EQ(rowQuadsTop, (std::vector<float>{455, 405, 355, 305}));
  const auto chosen = std::find_if(painter.quads.begin(), painter.quads.end(),
                                   [](const engine::UiQuad& quad) { return quad.color.g == 0.7f; });
  ASSERT_NE(chosen, painter.quads.end());
  // Option 1 is the second row, so its top is one row of 50 below 455.
  EXPECT_EQ(chosen->max.y, 405.0f);
}

}  // namespace
