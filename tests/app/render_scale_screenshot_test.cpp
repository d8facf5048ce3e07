// The start menu shot at half the render scale: the 3D scene behind it is drawn smaller and stretched, while
// the interface over it (the Play button and its word) comes out pixel for pixel as at full scale. Needs no
// display (SDL's offscreen driver).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/sdl/sdl_picture.h"
#include "support/run_seesaw.h"

namespace {

struct Box {
  int left, top, right, bottom;  // pixels from the top left of a 540 x 960 shot
};

// How many pixels inside the box differ between the two pictures.
int differingPixels(const engine::Picture& a, const engine::Picture& b, const Box& box) {
  int differing = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const size_t at = (static_cast<size_t>(y) * a.width + x) * 4;
      for (size_t c = 0; c < 3; ++c) {
        if (a.rgba[at + c] != b.rgba[at + c]) {
          ++differing;
          break;
        }
      }
    }
  }
  return differing;
}

TEST(RenderScaleScreenshot, TheSceneIsDrawnSmallerAndTheInterfaceStaysSharp) {
  const std::string folder = testing_support::makeTemporaryFolder();
  const auto shoot = [&](const std::string& scale) {
    const std::string file = folder + "/menu-" + scale + ".png";
    const auto run = testing_support::runSeesaw({"--screenshot", file, "--at-frame", "40", "--seed", "5",
                                                 "--render-scale", scale, "--data-dir", folder + "/data-" + scale});
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    return engine::sdl::loadPicture(file).value_or(engine::Picture{});
  };
  const engine::Picture full = shoot("1");
  const engine::Picture half = shoot("0.5");
  ASSERT_EQ(full.width, 540);
  ASSERT_EQ(half.width, 540);
  ASSERT_EQ(half.height, full.height);
  const Box playButton{130, 650, 410, 725};  // the green button and its word, drawn over the scene
  const Box ground{0, 770, 540, 860};        // grass between the button and the hint, nothing over it
  EXPECT_EQ(differingPixels(full, half, playButton), 0) << "the interface is drawn at full size at any scale";
  EXPECT_GT(differingPixels(full, half, ground), 540 * 90 / 10) << "the scene was drawn at the window's size";
  std::filesystem::remove_all(folder);
}

}  // namespace
