// A result panel comes in after the end-of-match motion has been seen, on real time, whatever the game's
// time scale, and again from nothing each time it is shown.
#include "scene/match/panel_entrance.h"

#include <gtest/gtest.h>

#include "engine/world.h"
#include "support/test_world.h"

namespace {

class PanelEntranceTest : public testing_support::WorldTest {
 protected:
  PanelEntranceTest()
      : panel(world.createObject("Win Menu Panel")), entrance(panel.addComponent<scene::PanelEntrance>()) {
    panel.setActive(false);
  }

  float size() const { return panel.transform().localScale.x; }
  // Frames of 1/60 s of real time.
  void runFor(float seconds) { runFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::GameObject& panel;
  scene::PanelEntrance& entrance;
};

TEST_F(PanelEntranceTest, ThePanelHasNoSizeUntilTheMotionHasBeenSeenThenGrowsToFull) {
  world.time.timeScale = 0.0f;  // a result may stop the game's clock
  panel.setActive(true);
  runFor(entrance.delay - 0.1f);
  EXPECT_EQ(size(), 0.0f);
  runFor(entrance.grow * 0.5f + 0.1f);
  EXPECT_GT(size(), 0.0f);
  EXPECT_LT(size(), 1.0f);
  runFor(entrance.grow);
  EXPECT_EQ(size(), 1.0f);
}

TEST_F(PanelEntranceTest, ShownAgainItComesInAgainFromNothing) {
  panel.setActive(true);
  runFor(entrance.delay + entrance.grow + 0.1f);
  ASSERT_EQ(size(), 1.0f);
  panel.setActive(false);
  panel.setActive(true);
  EXPECT_EQ(size(), 0.0f);
  runFrames(1);
  EXPECT_EQ(size(), 0.0f);
}

}  // namespace
