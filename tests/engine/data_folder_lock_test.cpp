// One copy of the game at a time in a data folder: the lock keeps a second holder out while the first lives,
// and frees the folder when its holder ends, even by being killed.
#include "engine/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

// The folder under scratch.path() does not exist yet, so taking the first lock also covers a data
// folder that has to be made.
TEST(DataFolderLock, KeepsASecondHolderOutUntilTheFirstLetsGo) {
  const ScratchFolder scratch("lock");
  const fs::path folder = scratch.path() / "seesaw-duel";

  // Kept behind a pointer so that reset() can end this lock in mid-test, while second is still
  // alive.
  auto first = std::make_unique<engine::DataFolderLock>(folder);
  ASSERT_TRUE(first->held()) << first->problem();

  const engine::DataFolderLock second(folder);
  EXPECT_FALSE(second.held());
  EXPECT_TRUE(second.takenByAnotherCopy());
  EXPECT_NE(second.problem().find(folder.string()), std::string::npos) << second.problem();

  first.reset();
  // The refused lock, second, is still in scope here, so this also shows that a refused lock does
  // not itself keep the folder.
  const engine::DataFolderLock third(folder);
  EXPECT_TRUE(third.held()) << third.problem();
  EXPECT_FALSE(third.takenByAnotherCopy());
}

// What someone tidying the data folder removes while a copy runs: the lock holds all the same.
struct Tidying {
  const char* name;
  void (*tidy)(const fs::path& folder);
};

// GoogleTest calls this when it prints a parameter; without it a failure would show the struct's
// raw bytes.
void PrintTo(const Tidying& tidying, std::ostream* out) { *out << tidying.name; }

class DataFolderLockTidiedAway : public testing::TestWithParam<Tidying> {};

TEST_P(DataFolderLockTidiedAway, StillKeepsASecondCopyOut) {
  const ScratchFolder scratch("lock");
  const fs::path folder = scratch.path() / "seesaw-duel";
  const engine::DataFolderLock running(folder);
  ASSERT_TRUE(running.held()) << running.problem();
  // The temporary stream closes at the end of the statement, so the file is complete before tidy
  // runs.
  std::ofstream(folder / "settings.db") << "progress";

  GetParam().tidy(folder);
  const engine::DataFolderLock second(folder);

  EXPECT_FALSE(second.held());
  EXPECT_TRUE(second.takenByAnotherCopy()) << second.problem();
}

INSTANTIATE_TEST_SUITE_P(Tidyings, DataFolderLockTidiedAway,
                         testing::Values(Tidying{"SeesawLockFile",
                                                 [](const fs::path& folder) { fs::remove(folder / "seesaw.lock"); }},
                                         Tidying{"EveryFileInTheFolder",
                                                 [](const fs::path& folder) {
                                                   for (const auto& entry : fs::directory_iterator(folder))
                                                     fs::remove_all(entry.path());
                                                 }}),
                         [](const testing::TestParamInfo<Tidying>& info) { return std::string(info.param.name); });

TEST(DataFolderLock, ACopyThatWasKilledLeavesTheFolderFree) {
  const ScratchFolder folder("lock");
  int ready[2];
  // The child sends one byte once it has tried the lock, so the parent cannot race ahead of it.
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    const engine::DataFolderLock lock(folder.path());
    const char held = lock.held() ? 'y' : 'n';
    // _exit ends the forked child without running the test program's own exit handlers or flushing
    // buffers copied from the parent.
    if (write(ready[1], &held, 1) != 1) _exit(1);
    // The child never leaves this loop, so its lock's destructor never runs and only the kill can
    // free the folder.
    for (;;) pause();
  }
  // With the parent's write end closed, read returns 0 instead of blocking if the child dies
  // before it writes.
  close(ready[1]);
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  close(ready[0]);
  ASSERT_EQ(held, 'y');

  // This temporary lock is gone by the end of the statement. The answer is stored and checked
  // later, so that the child is killed and reaped whatever it was.
  const bool keptOutWhileItRuns = engine::DataFolderLock(folder.path()).takenByAnotherCopy();
  kill(child, SIGKILL);
  int status = 0;
  // kill only sends the signal; waiting here makes sure the child has ended before the next lock
  // is tried.
  waitpid(child, &status, 0);

  EXPECT_TRUE(keptOutWhileItRuns);
  const engine::DataFolderLock next(folder.path());
  EXPECT_TRUE(next.held()) << next.problem();
}

}  // namespace
