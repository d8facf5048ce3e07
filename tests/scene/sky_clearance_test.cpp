// The balloon and the birds of the sky keep out of the titles and emblems drawn over the sky (the game's
// title, "YOU WIN!", the result titles and their emblems, the unlock badge and the item's name) at a phone's
// 540 × 960, a large phone's 1080 × 1920 and a landscape 800 × 600, where the sky and the interface scale
// differently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_layout.h"
#include "environment_fixture.h"
#include "scene/match/match_panels.h"
#include "support/screen_reading.h"

namespace {

using engine::Vector2;

struct Panel {
  const char* name;
  std::vector<const char*> clear;  // the pieces the near sky keeps out of
};

const Panel kPanels[] = {
    {"Start Menu Panel", {"Game Title", "Tagline"}},
    {"Win Menu Panel", {"Win Title", "Win Trophy"}},
    {"Lose Menu Panel", {"Lose Title", "Lose Hint"}},
    {"Fail Menu Panel", {"Fail Title", "Fail Crash"}},
    {"Unlock Panel", {"Unlock Title", "Unlock Frame", "Unlocked Item Name", "Unlock Kind"}},
};

class SkyClearanceTest : public scene_testing::EnvironmentTest {
 protected:
  // The panels, in the order of kPanels, hidden as built.
  std::vector<engine::Handle<engine::GameObject>> buildPanels() {
    engine::GameObject& canvas = world.createObject("Match Canvas");
    canvas.addComponent<engine::Canvas>();
    const scene::panels::Director none;
    return {scene::panels::buildStartMenu(canvas, none).panel, scene::panels::buildWinMenu(canvas, none).panel,
            scene::panels::buildLoseMenu(canvas, none).panel, scene::panels::buildFailMenu(canvas, none).panel,
            scene::panels::buildUnlock(canvas, none).panel};
  }

  static const engine::UiNode* named(const std::vector<engine::UiNode>& nodes, const std::string& name) {
    for (const engine::UiNode& node : nodes) {
      if (node.object->name == name) return &node;
    }
    return nullptr;
  }
};

TEST_F(SkyClearanceTest, TheBalloonAndTheBirdsNeverCrossATitleOrAnEmblem) {
  build();
  const auto panels = buildPanels();
  for (const auto& element : parts.skyElements) element->setActive(true);
  for (size_t i = 0; i < panels.size(); ++i) {
    const Panel& panel = kPanels[i];
    engine::GameObject* shown = panels[i].get();
    ASSERT_NE(shown, nullptr) << panel.name;
    ASSERT_EQ(shown->name, panel.name);
    // Shown, and given time to grow in as a result panel does.
    shown->setActive(true);
    runFrames(120);
    for (const Vector2& window : {Vector2{540.0f, 960.0f}, Vector2{1080.0f, 1920.0f}, Vector2{800.0f, 600.0f}}) {
      const auto sky = engine::layoutUi(world, window, true);
      const auto interface = engine::layoutUi(world, window);
      for (const char* element : {"Balloon", "Birds"}) {
        const engine::UiNode* flying = named(sky, element);
        ASSERT_NE(flying, nullptr) << element;
        for (const char* piece : panel.clear) {
          const engine::UiNode* kept = named(interface, piece);
          ASSERT_NE(kept, nullptr) << piece;
          EXPECT_EQ(screen_reading::overlap(flying->rect, kept->rect), 0.0f)
              << element << " crosses " << piece << " at " << window.x << " × " << window.y;
        }
      }
    }
    shown->setActive(false);
  }
}

}  // namespace
