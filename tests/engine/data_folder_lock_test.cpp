// One copy of the game at a time in a data folder: the lock keeps a second holder out while the first lives,
// and frees the folder when its holder ends, even by being killed.
#include "engine/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

TEST(DataFolderLock, KeepsASecondHolderOutUntilTheFirstLetsGo) {
  const ScratchFolder scratch("lock");
  const fs::path folder = scratch.path() / "seesaw-duel";

  auto first = std::make_unique<engine::DataFolderLock>(folder);
  ASSERT_TRUE(first->held()) << first->problem();

  const engine::DataFolderLock second(folder);
  EXPECT_FALSE(second.held());
  EXPECT_TRUE(second.takenByAnotherCopy());
  EXPECT_NE(second.problem().find(folder.string()), std::string::npos) << second.problem();

  first.reset();
  const engine::DataFolderLock third(folder);
  EXPECT_TRUE(third.held()) << third.problem();
  EXPECT_FALSE(third.takenByAnotherCopy());
}

TEST(DataFolderLock, ACopyThatWasKilledLeavesTheFolderFree) {
  const ScratchFolder folder("lock");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    const engine::DataFolderLock lock(folder.path());
    const char held = lock.held() ? 'y' : 'n';
    if (write(ready[1], &held, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(ready[1]);
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  close(ready[0]);
  ASSERT_EQ(held, 'y');

  const bool keptOutWhileItRuns = engine::DataFolderLock(folder.path()).takenByAnotherCopy();
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);

  EXPECT_TRUE(keptOutWhileItRuns);
  const engine::DataFolderLock next(folder.path());
  EXPECT_TRUE(next.held()) << next.problem();
}

}  // namespace
