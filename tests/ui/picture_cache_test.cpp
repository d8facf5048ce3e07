// The picture cache between runs: a later run of the same build reads back exactly what was painted, and
// never another build's picture, another picture's file or a damaged one.
#include "engine/ui/picture_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using engine::Picture;
using engine::PictureCache;

// Writes a small picture under a build stamp and a name, then reads it through a second cache
// object, so the answer can come only from the folder on disk. The sample's 24 bytes run from 0 to
// 230 in steps of ten, all different, so a shifted or swapped byte shows up. The failure cases
// alter the stamp, the name or the written file between the write and the read, and expect read
// and holds to agree that nothing is there.
Picture sample() {
  Picture picture{3, 2, {}};
  for (int i = 0; i < 3 * 2 * 4; ++i) picture.rgba.push_back(static_cast<std::uint8_t>(i * 10));
  return picture;
}

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs that go on at the same time out of each other's folder. The
    // folder is only cleared here, not created, so a write has to create it.
    folder = std::filesystem::temp_directory_path() / ("picture_cache_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The one file the cache wrote.
  std::filesystem::path onlyFile() const {
    std::filesystem::path found;
    // The loop keeps the last entry it meets, so the result is clear only while the folder holds
    // exactly one file.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) found = entry.path();
    return found;
  }
  std::filesystem::path folder;
};

TEST_F(PictureCacheTest, TheSameBuildReadsBackWhatItWrote) {
  PictureCache(folder, "build 1").write("Mountains Back", sample());
  const PictureCache later(folder, "build 1");
  EXPECT_TRUE(later.holds("Mountains Back"));
  const auto read = later.read("Mountains Back");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->width, 3);
  EXPECT_EQ(read->height, 2);
  EXPECT_EQ(read->rgba, sample().rgba);
}

// Each case changes one thing against a good write of "Sky Sun" by "build 1". A null damage leaves
// the std::function empty, and the file is then left as written.
TEST_F(PictureCacheTest, WhatIsNotThisBuildsPictureIsNotRead) {
  struct Case {
    const char* label;
    const char* stamp;
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
  };
  const Case cases[] = {
      {"another build", "build 2", "Sky Sun", nullptr},
      {"another picture", "build 1", "Sky Moon", nullptr},
      {"cut short", "build 1", "Sky Sun",
       [](const std::filesystem::path& file) {
         std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
       }},
      {"bytes past the end", "build 1", "Sky Sun",
       [](const std::filesystem::path& file) { std::ofstream(file, std::ios::app | std::ios::binary) << 'x'; }},
      {"not a picture", "build 1", "Sky Sun",
       [](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << "hello\n"; }},
  };
  for (const Case& c : cases) {
    // Starting from an empty folder gives onlyFile() a single, intact file to damage in each case.
    std::filesystem::remove_all(folder);
    PictureCache(folder, "build 1").write("Sky Sun", sample());
    if (c.damage) c.damage(onlyFile());
    const PictureCache later(folder, c.stamp);
    EXPECT_FALSE(later.read(c.name).has_value()) << c.label;
    EXPECT_FALSE(later.holds(c.name)) << c.label;
  }
}

TEST_F(PictureCacheTest, WithoutAFolderNothingIsKept) {
  const PictureCache none;
  none.write("Sky Sun", sample());
  EXPECT_FALSE(none.keeps());
  EXPECT_FALSE(none.read("Sky Sun").has_value());
  // The default cache was never told of this folder, and SetUp removed it, so it must still be
  // missing after the write.
  EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
