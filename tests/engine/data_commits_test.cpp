// The stores tell of each write they commit to the data folder, and of nothing else: the browser build saves
// the folder to IndexedDB on that word, so a commit left untold would be lost with the tab, and a read told
// as a write would save the folder at every frame.
#include "engine/data_commits.h"

#include <gtest/gtest.h>

#include "engine/sqlite/sqlite_analytics_outbox.h"
#include "engine/sqlite/sqlite_settings_store.h"
#include "settings_test_support.h"
#include "store_faults.h"

namespace {

using settings_test::LogCapture;
using settings_test::TempFolder;

class DataCommits : public testing::Test {
 protected:
  DataCommits() {
    engine::setDataCommitListener([this] { ++told; });
  }
  ~DataCommits() override { engine::setDataCommitListener(nullptr); }

  TempFolder folder;
  LogCapture log;
  int told = 0;
};

TEST_F(DataCommits, TheSettingsStoreTellsOfEachCommittedWriteAndNotOfReads) {
  auto store = engine::openSqliteSettings(folder.path());
  told = 0;
  store->setInt("LEVEL", 3);
  EXPECT_EQ(told, 1);
  store->setString("NAME", "Ann");
  store->setInt("LEVEL", 4);
  EXPECT_EQ(told, 3);
  store->getInt("LEVEL", 1);
  store->getString("NAME", "");
  store->hasKey("SOUND");
  store->entries();
  EXPECT_EQ(told, 3) << "reads change nothing in the folder";
}

TEST_F(DataCommits, ASettingsWriteTheFileRefusesIsNotTold) {
  engine::openSqliteSettings(folder.path())->setInt("LEVEL", 3);
  const store_faults::ReadOnlyFiles readOnly;
  auto store = engine::openSqliteSettings(folder.path());
  told = 0;
  store->setInt("LEVEL", 4);
  EXPECT_EQ(store->getInt("LEVEL", 1), 4) << "kept in memory for this run";
  EXPECT_EQ(told, 0) << "nothing reached the folder";
}

TEST_F(DataCommits, TheOutboxTellsOfEveryChangeItCommitsAndNotOfReads) {
  auto outbox = engine::openSqliteAnalyticsOutbox(folder.path());
  told = 0;
  const std::int64_t first = outbox->add("a", R"({"id":"a"})");
  const std::int64_t second = outbox->add("b", R"({"id":"b"})");
  const std::int64_t third = outbox->add("c", R"({"id":"c"})");
  EXPECT_EQ(told, 3) << "stored";
  outbox->nextPending(0, third);
  outbox->lastSequence();
  outbox->events();
  EXPECT_EQ(told, 3) << "reads";
  outbox->remove(first);
  EXPECT_EQ(told, 4) << "delivered";
  outbox->recordFailure(second, "offline");
  EXPECT_EQ(told, 5) << "an attempt counted";
  outbox->reject(third, "HTTP 400");
  EXPECT_EQ(told, 6) << "refused";
}

TEST_F(DataCommits, AnOutboxInMemoryTellsNothing) {
  auto outbox = engine::openMemoryAnalyticsOutbox();
  outbox->remove(outbox->add("a", R"({"id":"a"})"));
  EXPECT_EQ(told, 0) << "it is not in the data folder";
}

}  // namespace
