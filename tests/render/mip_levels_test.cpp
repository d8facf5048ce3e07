// The ground textures' smaller levels, made on the CPU: the sizes a GPU expects down to one pixel, and
// every pixel the rounded mean of the pixels it stands for.
#include "engine/render/mip_levels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using engine::Picture;

// A picture whose every channel of pixel (x, y) is value(x, y).
template <class Value>
Picture grey(int width, int height, Value value) {
  Picture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto v = static_cast<std::uint8_t>(value(x, y));
      picture.rgba.insert(picture.rgba.end(), {v, v, v, v});
    }
  }
  return picture;
}

int channel(const Picture& picture, int x, int y, int c) {
  return picture.rgba.at((static_cast<size_t>(y) * picture.width + x) * 4 + c);
}

TEST(MipLevels, HalveEachSideDownToOnePixelAsTheGpuExpects) {
  struct Case {
    int width, height;
    std::vector<std::pair<int, int>> sizes;
  };
  const Case cases[] = {
      {64, 64, {{32, 32}, {16, 16}, {8, 8}, {4, 4}, {2, 2}, {1, 1}}},
      {8, 2, {{4, 1}, {2, 1}, {1, 1}}},
      {1, 4, {{1, 2}, {1, 1}}},
      {5, 3, {{2, 1}, {1, 1}}},
      {1, 1, {}},
  };
  for (const Case& c : cases) {
    const std::vector<Picture> levels = engine::mipLevels(grey(c.width, c.height, [](int, int) { return 9; }));
    ASSERT_EQ(levels.size(), c.sizes.size()) << c.width << " x " << c.height;
    for (size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].width, c.sizes[i].first) << c.width << " x " << c.height << ", level " << i + 1;
      EXPECT_EQ(levels[i].height, c.sizes[i].second) << c.width << " x " << c.height << ", level " << i + 1;
      EXPECT_EQ(levels[i].rgba.size(), static_cast<size_t>(levels[i].width) * levels[i].height * 4);
    }
  }
}

TEST(MipLevels, EveryPixelIsTheRoundedMeanOfTheFourItCovers) {
  // 2 × 2 blocks of 10, 20, 30, 41 (mean 25.25) in the top left, 0, 0, 0, 2 (0.5, rounds up) beside it.
  const Picture picture = grey(4, 2, [](int x, int y) {
    static const int values[2][4] = {{10, 20, 0, 0}, {30, 41, 0, 2}};
    return values[y][x];
  });
  const std::vector<Picture> levels = engine::mipLevels(picture);
  ASSERT_EQ(levels.size(), 2u);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(channel(levels[0], 0, 0, c), 25);
    EXPECT_EQ(channel(levels[0], 1, 0, c), 1);
    EXPECT_EQ(channel(levels[1], 0, 0, c), 13);  // (25 + 1) / 2
  }
}

TEST(MipLevels, AFineCheckerTurnsMidGreyAndKeepsItsChannelsApart) {
  // Seen from afar the meadow's fine grain must fade to its mean, not flicker between its extremes.
  Picture checker = grey(64, 64, [](int x, int y) { return (x + y) % 2 == 0 ? 255 : 0; });
  for (size_t i = 0; i < checker.rgba.size(); i += 4) checker.rgba[i + 3] = 255;  // opaque, as the ground is
  const std::vector<Picture> levels = engine::mipLevels(checker);
  ASSERT_FALSE(levels.empty());
  for (const Picture& level : levels) {
    for (int y = 0; y < level.height; ++y) {
      for (int x = 0; x < level.width; ++x) {
        ASSERT_EQ(channel(level, x, y, 0), 128) << level.width << " px level at " << x << ", " << y;
        ASSERT_EQ(channel(level, x, y, 3), 255) << level.width << " px level at " << x << ", " << y;
      }
    }
  }
}

TEST(MipLevels, APictureWithoutItsPixelsHasNoLevels) {
  EXPECT_TRUE(engine::mipLevels(Picture{}).empty());
  EXPECT_TRUE(engine::mipLevels(Picture{16, 16, std::vector<std::uint8_t>(16 * 16 * 4 - 1, 0)}).empty());
}

}  // namespace
