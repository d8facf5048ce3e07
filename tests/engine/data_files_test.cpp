// Reading the game's data files whole: only regular files of a sane size are read, and anything else is
// refused at once with a reason, so a pipe or a link to an endless device can neither hang nor flood the game.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/files.h"
#include "support/scratch_folder.h"

namespace {

using ::testing::HasSubstr;
using namespace std::string_literals;

// Reads path; if the read is still waiting after a few seconds (a pipe nobody writes), a writer opens and
// closes the pipe so the read ends and the test can fail instead of hanging the run.
engine::FileText readWithoutHanging(const std::filesystem::path& path) {
  std::atomic<bool> returned{false};
  std::thread rescuer([&] {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!returned.load() && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (returned.load()) return;
    if (const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
  });
  engine::FileText file = engine::readTextFile(path.string());
  returned.store(true);
  rescuer.join();
  return file;
}

class DataFilesTest : public ::testing::Test {
 protected:
  testing_support::ScratchFolder folder{"data-files"};
};

TEST_F(DataFilesTest, ARegularFileIsReadWhole) {
  const std::string level = "{\"aiName\": \"Pip\"}\n\0tail"s;
  std::ofstream(folder.path() / "Level1.json", std::ios::binary) << level;
  const engine::FileText file = engine::readTextFile((folder.path() / "Level1.json").string());
  ASSERT_TRUE(file.text) << file.error;
  EXPECT_EQ(*file.text, level);
  EXPECT_EQ(file.error, "");
}

TEST_F(DataFilesTest, WhatIsNotARegularFileOfASaneSizeIsRefusedWithItsReason) {
  const std::filesystem::path fifo = folder.path() / "Level1.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path endless = folder.path() / "Level2.json";
  std::filesystem::create_symlink("/dev/zero", endless);
  const std::filesystem::path directory = folder.path() / "Level3.json";
  std::filesystem::create_directory(directory);
  const std::filesystem::path huge = folder.path() / "Level4.json";
  std::ofstream(huge, std::ios::binary).put('{');
  std::filesystem::resize_file(huge, engine::kMaxDataFileBytes + 1);

  struct Case {
    std::filesystem::path path;
    const char* reason;
  };
  for (const Case& c : {Case{fifo, "not a regular file"}, Case{endless, "not a regular file"},
                        Case{directory, "not a regular file"}, Case{huge, "larger than 64 MiB"},
                        Case{folder.path() / "Level5.json", "missing"}}) {
    const engine::FileText file = readWithoutHanging(c.path);
    EXPECT_FALSE(file.text) << c.path;
    EXPECT_THAT(file.error, HasSubstr(c.reason)) << c.path;
  }
}

}  // namespace
