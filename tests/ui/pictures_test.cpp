// The picture table's promises: a promised picture costs nothing until something looks it up, is painted
// once, the idle warming of the cache stores it without keeping it in memory, and once its texture is made
// its pixels can go and come back from the cache.
#include "engine/ui/pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/ui/picture_cache.h"

namespace {

using engine::Picture;
using engine::Pictures;

// Paints a width × 1 picture of `value` and counts its calls.
struct CountingPainter {
  int* calls;
  int width;
  std::uint8_t value;
  Picture operator()() const {
    ++*calls;
    return Picture{width, 1, std::vector<std::uint8_t>(static_cast<size_t>(width) * 4, value)};
  }
};

class PicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("pictures_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    // The table lives as long as the program: each test promises names of its own.
    name = std::string("pictures test ") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  void TearDown() override {
    Pictures::useCache({}, "");
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::string name;
};

TEST_F(PicturesTest, APromiseIsPaintedOnceWhenFirstLookedUpAndTheFirstPromiseStands) {
  int calls = 0;
  Pictures::defineOnce(name, CountingPainter{&calls, 3, 7});
  EXPECT_TRUE(Pictures::has(name));
  EXPECT_NE(Pictures::generation(name), 0u);
  EXPECT_EQ(calls, 0);
  const Picture* picture = Pictures::find(name);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->rgba.at(0), 7);
  Pictures::defineOnce(name, CountingPainter{&calls, 5, 9});
  EXPECT_EQ(Pictures::find(name)->width, 3);
  EXPECT_EQ(calls, 1);
}

TEST_F(PicturesTest, WarmingPaintsEachMissingPictureIntoTheCacheOnceAndShowingItThenReadsIt) {
  Pictures::useCache(folder, "build 1");
  int calls = 0;
  Pictures::defineOnce(name, CountingPainter{&calls, 4, 200});
  // Other tests' promises may be warmed too; ours is among them, painted once.
  while (Pictures::warmCache()) {
  }
  EXPECT_EQ(calls, 1);
  const auto kept = engine::PictureCache(folder, "build 1").read(name);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->width, 4);
  EXPECT_EQ(kept->rgba.at(0), 200);
  ASSERT_NE(Pictures::find(name), nullptr);
  EXPECT_EQ(Pictures::find(name)->rgba.at(0), 200);
  EXPECT_EQ(calls, 1);
}

TEST_F(PicturesTest, AReleasedPromiseComesBackFromTheCacheAndADefinedPictureStays) {
  Pictures::useCache(folder, "build 1");
  int calls = 0;
  Pictures::defineOnce(name, CountingPainter{&calls, 6, 50});
  ASSERT_EQ(Pictures::find(name)->width, 6);
  const std::uint64_t generation = Pictures::generation(name);
  Pictures::release(name);
  ASSERT_NE(Pictures::find(name), nullptr);
  EXPECT_EQ(Pictures::find(name)->rgba.at(0), 50);
  EXPECT_EQ(calls, 1);
  // Releasing is not redefining: a texture made from the picture stays current.
  EXPECT_EQ(Pictures::generation(name), generation);

  const std::string defined = name + " defined";
  Pictures::define(defined, Picture{2, 1, std::vector<std::uint8_t>(8, 9)});
  Pictures::release(defined);
  EXPECT_EQ(Pictures::find(defined)->rgba.size(), 8u);
}

// The cache file is the one the painter's first showing wrote, its size line then damaged in place.
TEST_F(PicturesTest, ACacheFileWithADamagedSizeLineIsPaintedAgainAndWrittenAfresh) {
  Pictures::useCache(folder, "build 1");
  int calls = 0;
  Pictures::defineOnce(name, CountingPainter{&calls, 3, 80});
  ASSERT_NE(Pictures::find(name), nullptr);
  ASSERT_EQ(calls, 1);
  Pictures::release(name);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string text;
    {
      std::ifstream in(entry.path(), std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string size = "\n3 1\n";
    const std::size_t at = text.find(size);
    if (at == std::string::npos) continue;
    text.replace(at, size.size(), "\n1000000 1000000\n");
    std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << text;
  }
  ASSERT_FALSE(engine::PictureCache(folder, "build 1").read(name).has_value());

  const Picture* painted = Pictures::find(name);
  ASSERT_NE(painted, nullptr);
  EXPECT_EQ(painted->width, 3);
  EXPECT_EQ(painted->rgba.at(0), 80);
  EXPECT_EQ(calls, 2) << "painted again";
  const auto kept = engine::PictureCache(folder, "build 1").read(name);
  ASSERT_TRUE(kept.has_value()) << "the damaged file is replaced by a good one";
  EXPECT_EQ(kept->rgba, painted->rgba);
}

TEST_F(PicturesTest, WithoutACacheWarmingPaintsNothing) {
  int calls = 0;
  Pictures::defineOnce(name, CountingPainter{&calls, 2, 1});
  EXPECT_FALSE(Pictures::warmCache());
  EXPECT_EQ(calls, 0);
}

}  // namespace
