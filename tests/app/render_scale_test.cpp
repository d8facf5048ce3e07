// The render scale: the player's setting from the command line and in the store, and the automatic choice
// that steps down each time 60 frames a second cannot be held and is kept for later starts.
#include "app/render_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "support/test_world.h"
#include "vocabulary/settings_keys.h"

namespace {

using testing_support::WorldTest;

TEST(RenderScaleFlag, TakesAutoOrAShareFromAHalfToOneAndRefusesTheRest) {
  struct Case {
    const char* value;
    int percent;  // -1: refused
  };
  for (const Case& c : {Case{"auto", 0}, Case{"1", 100}, Case{"0.75", 75}, Case{"0.5", 50}, Case{"0.666", 67},
                        Case{"0.4", -1}, Case{"1.5", -1}, Case{"half", -1}, Case{"", -1}, Case{"0.75x", -1}}) {
    SCOPED_TRACE(c.value);
    const auto parsed = app::parseCommandLine({"--render-scale", c.value});
    if (c.percent < 0) {
      ASSERT_TRUE(std::holds_alternative<app::CommandLineError>(parsed));
      EXPECT_NE(std::get<app::CommandLineError>(parsed).message.find("--render-scale needs"), std::string::npos);
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<app::Options>(parsed));
    EXPECT_EQ(std::get<app::Options>(parsed).renderScale, c.percent);
  }
}

class RenderScaleTest : public WorldTest {};

TEST_F(RenderScaleTest, TheAutomaticScaleStepsDownToAHalfAndIsKept) {
  EXPECT_FLOAT_EQ(app::renderScale(), 1.0f) << "a first start draws at full size";
  const float expected[] = {0.75f, 0.5f};
  for (const float scale : expected) {
    EXPECT_TRUE(app::lowerAutomaticRenderScale());
    EXPECT_FLOAT_EQ(app::renderScale(), scale);
  }
  EXPECT_FALSE(app::lowerAutomaticRenderScale()) << "half is the smallest";
  EXPECT_FLOAT_EQ(app::renderScale(), 0.5f);
  EXPECT_EQ(keys::read(keys::AUTO_RENDER_SCALE), 50) << "kept in the store for the next start";
}

TEST_F(RenderScaleTest, AScaleThePlayerChoseStandsWhateverTheFramesCost) {
  keys::write(keys::RENDER_SCALE, 80);
  EXPECT_FLOAT_EQ(app::renderScale(), 0.8f);
  EXPECT_FALSE(app::lowerAutomaticRenderScale());
  EXPECT_FLOAT_EQ(app::renderScale(), 0.8f);
  EXPECT_EQ(keys::read(keys::AUTO_RENDER_SCALE), 100);
  // An edited store's value out of the range draws at the nearest scale the game has.
  keys::write(keys::RENDER_SCALE, 20);
  EXPECT_FLOAT_EQ(app::renderScale(), 0.5f);
  keys::write(keys::RENDER_SCALE, 0);
  keys::write(keys::AUTO_RENDER_SCALE, 75);
  EXPECT_FLOAT_EQ(app::renderScale(), 0.75f) << "back to the automatic choice as it was kept";
}

}  // namespace
