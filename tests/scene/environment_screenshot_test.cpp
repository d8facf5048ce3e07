// `seesaw --demo environment --screenshot` at the first morning, in the afternoon and at night: a real
// picture each time, the sky at the top in that level's colour, and the three skies in the order of the
// day. Needs no display (SDL's offscreen driver).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "engine/sdl/sdl_picture.h"
#include "levels/environment_style.h"
#include "scene/scenery/palettes.h"
#include "support/run_seesaw.h"

namespace {

struct Rgb {
  float r, g, b;
};

class EnvironmentScreenshotTest : public ::testing::Test {
 protected:
  EnvironmentScreenshotTest() : folder_(testing_support::makeTemporaryFolder()) {}
  ~EnvironmentScreenshotTest() override { std::filesystem::remove_all(folder_); }

  engine::Picture shoot(int level) {
    const std::string file = folder_ + "/level" + std::to_string(level) + ".png";
    last_ = testing_support::runSeesaw({"--demo", "environment", "--level", std::to_string(level), "--seed", "2",
                                        "--screenshot", file, "--at-frame", "3", "--data-dir", folder_ + "/data"});
    return engine::sdl::loadPicture(file).value_or(engine::Picture{});
  }

  std::string folder_;
  testing_support::ProcessResult last_;
};

// The mean colour of a row band, 0..1 a channel.
Rgb mean(const engine::Picture& picture, int top, int bottom) {
  double sum[3] = {0, 0, 0};
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
      for (int c = 0; c < 3; ++c) sum[c] += p[c];
      ++count;
    }
  }
  return {static_cast<float>(sum[0] / count / 255.0), static_cast<float>(sum[1] / count / 255.0),
          static_cast<float>(sum[2] / count / 255.0)};
}

int distinctColours(const engine::Picture& picture) {
  std::set<int> colours;
  for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
    colours.insert((picture.rgba[i] >> 4) << 8 | (picture.rgba[i + 1] >> 4) << 4 | (picture.rgba[i + 2] >> 4));
  }
  return static_cast<int>(colours.size());
}

float brightness(const Rgb& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

TEST_F(EnvironmentScreenshotTest, TheSkyAtTheTopFollowsTheLevelsBandFromMorningToNight) {
  float previous = 2.0f;
  for (int level : {1, 30, 81}) {
    const engine::Picture picture = shoot(level);
    ASSERT_EQ(last_.exitStatus, 0) << last_.standardError;
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);
    EXPECT_GT(distinctColours(picture), 60) << "level " << level << ": a scene, not a blank frame";

    // The top rows are the gradient at its full colour: that level's entry of the sky palette.
    const int entry = game_flow::environmentStyleForLevel(level)->colourIndex;
    const engine::Color expected = scene::palettes::skyGradientColors()[entry];
    const Rgb top = mean(picture, 0, 24);
    EXPECT_NEAR(top.r, expected.r, 0.03f) << "level " << level;
    EXPECT_NEAR(top.g, expected.g, 0.03f) << "level " << level;
    EXPECT_NEAR(top.b, expected.b, 0.03f) << "level " << level;
    EXPECT_LT(brightness(top), previous - 0.05f) << "level " << level << " is later in the day";
    previous = brightness(top);

    // The 3D scene lies over the sky: the bottom rows are lit ground, not the sky's colour.
    const Rgb ground = mean(picture, 900, 960);
    EXPECT_GT(std::abs(ground.r - top.r) + std::abs(ground.g - top.g) + std::abs(ground.b - top.b), 0.15f)
        << "level " << level;
  }
}

}  // namespace
