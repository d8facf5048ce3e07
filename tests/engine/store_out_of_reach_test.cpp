// A store the game cannot use for now (locked by another program, on a full disk, read-only) still holds the
// player's progress and the events not yet delivered: it is never moved aside, what can be read is read, the
// game goes on with what it writes, and each cause of trouble is told in one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/settings_system.h"
#include "engine/sqlite/sqlite_analytics_outbox.h"
#include "engine/sqlite/sqlite_settings_store.h"
#include "engine/world.h"
#include "settings_test_support.h"
#include "store_faults.h"

namespace {

namespace fs = std::filesystem;
using settings_test::LogCapture;
using settings_test::TempFolder;
using store_faults::DiskFull;
using store_faults::LockWaits;
using store_faults::OtherConnection;
using store_faults::ReadOnlyFiles;
using store_faults::ReadOnlyFolder;

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool anythingMovedAside(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
  }
  return false;
}

// What keeps the file out of reach while the returned object lives.
struct OutOfReach {
  const char* name;
  std::function<std::shared_ptr<void>(const fs::path& file)> begin;
  bool readable;     // whether the progress in the file can still be read meanwhile
  const char* told;  // what the line at opening says of it
};

void PrintTo(const OutOfReach& trouble, std::ostream* out) { *out << trouble.name; }

const auto kTroubles = testing::Values(
    OutOfReach{"LockedOutByAnotherProgram",
               [](const fs::path& file) {
                 auto other = std::make_shared<OtherConnection>(file);
                 other->lockOut();
                 return other;
               },
               false, "locked"},
    OutOfReach{"DiskFull", [](const fs::path&) { return std::make_shared<DiskFull>(); }, false, "disk I/O error"},
    // Told at opening, not taken for a writable file whose writes would then fail one by one.
    OutOfReach{"ReadOnlyFile", [](const fs::path&) { return std::make_shared<ReadOnlyFiles>(); }, true,
               "can be read but not written"},
    // A copy that a backup tool left in rollback-journal mode: a file that cannot be written cannot be switched
    // to WAL, and is read all the same.
    OutOfReach{"ReadOnlyFileNotInWalMode",
               [](const fs::path& file) {
                 OtherConnection(file).exec("PRAGMA journal_mode=DELETE");
                 return std::make_shared<ReadOnlyFiles>();
               },
               true, "can be read but not written"},
    // A folder or mount that cannot be written: a file in WAL mode needs its index file beside it to be read,
    // and none can be made there.
    OutOfReach{"ReadOnlyFolder", [](const fs::path&) { return std::make_shared<ReadOnlyFolder>(); }, true,
               "can be read but not written"},
    OutOfReach{"ReadOnlyFolderNotInWalMode",
               [](const fs::path& file) {
                 OtherConnection(file).exec("PRAGMA journal_mode=DELETE");
                 return std::make_shared<ReadOnlyFolder>();
               },
               true, "can be read but not written"});

const auto kTroubleName = [](const testing::TestParamInfo<OutOfReach>& info) { return std::string(info.param.name); };

class SettingsOutOfReach : public testing::TestWithParam<OutOfReach> {};

TEST_P(SettingsOutOfReach, KeepsTheFileAndItsProgressForTheNextStartAndTheRunGoesOn) {
  TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  {
    auto store = engine::openSqliteSettings(folder.path());
    store->setInt("LEVEL", 7);
    store->setString("NAME", "Ann");
  }

  LogCapture log;
  std::string saved;
  size_t linesAtOpening = 0;
  int levelRead = 0;
  std::string nameRead;
  int levelAfterAWin = 0;
  std::vector<engine::SettingsEntry> listed;
  {
    const auto trouble = GetParam().begin(file);
    saved = fileBytes(file);  // as the trouble found it
    auto store = engine::openSqliteSettings(folder.path());
    linesAtOpening = log.lines.size();
    levelRead = store->getInt("LEVEL", 1);
    nameRead = store->getString("NAME", "");
    store->setInt("LEVEL", levelRead + 1);
    levelAfterAWin = store->getInt("LEVEL", 1);
    store->setInt("PATTERN", 2);
    listed = store->entries();
  }
  // Asserted once the trouble is over: a full disk would swallow a failure's message.
  EXPECT_EQ(linesAtOpening, 1u) << "the trouble is told when the store opens";
  EXPECT_EQ(log.lines.size(), 1u) << log.lines.back();
  EXPECT_NE(log.lines.front().find("settings.db"), std::string::npos) << log.lines.front();
  EXPECT_NE(log.lines.front().find(GetParam().told), std::string::npos) << log.lines.front();
  EXPECT_FALSE(anythingMovedAside(folder.path()));
  EXPECT_TRUE(fileBytes(file) == saved) << "settings.db changed";
  EXPECT_EQ(levelRead, GetParam().readable ? 7 : 1);
  EXPECT_EQ(nameRead, GetParam().readable ? "Ann" : "");
  EXPECT_EQ(levelAfterAWin, levelRead + 1) << "a level won in this run counts in this run";
  // The listing the state hash and recordings take holds this run's writes, which only memory holds.
  std::vector<engine::SettingsEntry> expected = {{"LEVEL", levelRead + 1}};
  if (GetParam().readable) expected.push_back({"NAME", std::string("Ann")});
  expected.push_back({"PATTERN", 2});
  EXPECT_EQ(listed, expected);

  auto nextStart = engine::openSqliteSettings(folder.path());
  EXPECT_EQ(nextStart->getInt("LEVEL", 1), 7);
  EXPECT_EQ(nextStart->getString("NAME", ""), "Ann");
  EXPECT_EQ(log.lines.size(), 1u) << log.lines.back();
}

INSTANTIATE_TEST_SUITE_P(Troubles, SettingsOutOfReach, kTroubles, kTroubleName);

// A run killed on a read-only folder's files leaves its last change in settings.db-wal. With the WAL's index
// (-shm) beside it the change is read; without it nothing can read the WAL, and the file is read as it stands,
// which the line says.
struct KilledRunLeft {
  const char* name;
  std::vector<const char*> files;  // what the killed run left in the folder
  int levelRead;
  const char* told;
};

void PrintTo(const KilledRunLeft& left, std::ostream* out) { *out << left.name; }

class ReadOnlyFolderAfterAKilledRun : public testing::TestWithParam<KilledRunLeft> {};

TEST_P(ReadOnlyFolderAfterAKilledRun, ReadsWhatTheFilesLeftHold) {
  TempFolder running;
  TempFolder readOnly;
  engine::openSqliteSettings(running.path())->setInt("LEVEL", 7);
  {
    OtherConnection killed(running.path() / "settings.db");
    killed.exec("UPDATE settings SET value = 9 WHERE key = 'LEVEL'");
    for (const char* name : GetParam().files) fs::copy_file(running.path() / name, readOnly.path() / name);
  }
  LogCapture log;
  const ReadOnlyFolder folder;
  auto store = engine::openSqliteSettings(readOnly.path());
  EXPECT_EQ(store->getInt("LEVEL", 1), GetParam().levelRead);
  store->setInt("LEVEL", 10);
  EXPECT_EQ(store->getInt("LEVEL", 1), 10);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(GetParam().told), std::string::npos) << log.lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Left, ReadOnlyFolderAfterAKilledRun,
    testing::Values(KilledRunLeft{"TheWalAndItsIndex",
                                  {"settings.db", "settings.db-wal", "settings.db-shm"},
                                  9,
                                  "can be read but not written"},
                    KilledRunLeft{"TheWalAlone", {"settings.db", "settings.db-wal"}, 7, "settings.db-wal"}),
    [](const testing::TestParamInfo<KilledRunLeft>& info) { return std::string(info.param.name); });

class OutboxOutOfReach : public testing::TestWithParam<OutOfReach> {};

TEST_P(OutboxOutOfReach, KeepsTheFileWithItsPendingEventsAndThisRunsEventsWaitInMemory) {
  TempFolder folder;
  const fs::path file = folder.path() / "analytics.db";
  {
    auto outbox = engine::openSqliteAnalyticsOutbox(folder.path());
    outbox->add("a", R"({"id":"a"})");
    outbox->add("b", R"({"id":"b"})");
  }

  LogCapture log;
  size_t linesAtOpening = 0;
  std::vector<std::string> waiting;
  {
    const auto trouble = GetParam().begin(file);
    auto outbox = engine::openSqliteAnalyticsOutbox(folder.path());
    linesAtOpening = log.lines.size();
    outbox->add("c", R"({"id":"c"})");
    for (const auto& event : outbox->events()) waiting.push_back(event.id);
  }
  EXPECT_EQ(linesAtOpening, 1u) << "the trouble is told when the outbox opens";
  EXPECT_EQ(log.lines.size(), 1u) << log.lines.back();
  EXPECT_NE(log.lines.front().find(GetParam().told), std::string::npos) << log.lines.front();
  EXPECT_FALSE(anythingMovedAside(folder.path()));
  // Delivering a, b from a file that cannot take their removal would send them again at every start.
  EXPECT_EQ(waiting, (std::vector<std::string>{"c"}));

  auto nextStart = engine::openSqliteAnalyticsOutbox(folder.path());
  std::vector<std::string> kept;
  for (const auto& event : nextStart->events()) kept.push_back(event.id);
  EXPECT_EQ(kept, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(log.lines.size(), 1u) << log.lines.back();
}

INSTANTIATE_TEST_SUITE_P(Troubles, OutboxOutOfReach, kTroubles, kTroubleName);

// The store installed for the game while it lives, so frames reach it through the settings system.
class InstalledStore {
 public:
  explicit InstalledStore(const fs::path& folder) { engine::installSettings(engine::openSqliteSettings(folder)); }
  ~InstalledStore() { engine::installSettings(nullptr); }
  InstalledStore(const InstalledStore&) = delete;
  InstalledStore& operator=(const InstalledStore&) = delete;
};

std::string stored(OtherConnection& reader, const std::string& key) {
  return reader.firstValue("SELECT value FROM settings WHERE key = '" + key + "'");
}

// How long another program holds the file's write lock while the game writes, in frames, and the lines that
// tells: a lock held for a moment is waited out without one.
struct LockHeld {
  const char* name;
  int frames;
  size_t lines;
};

void PrintTo(const LockHeld& held, std::ostream* out) { *out << held.name; }

class WritesMetByALock : public testing::TestWithParam<LockHeld> {};

TEST_P(WritesMetByALock, NeverMakeTheGameWaitReadBackAtOnceAndAreCommittedAtTheFirstFrameTheLockIsLetGo) {
  TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  const LockWaits waits;
  const InstalledStore store(folder.path());
  engine::settings().setInt("LEVEL", 7);
  engine::World world;
  engine::installSettingsSystem(world);
  LogCapture log;

  std::vector<std::string> readBack;
  std::vector<engine::SettingsEntry> listedWhileLocked;
  std::string levelInTheFileWhileLocked;
  size_t linesWhileLocked = 0;
  {
    OtherConnection other(file);
    other.holdWriteLock();
    engine::settings().setInt("LEVEL", 8);
    engine::settings().setInt("PATTERN", 2);
    engine::settings().setString("NAME", "Ann");
    engine::settings().setInt("LEVEL", 9);
    for (int frame = 0; frame < GetParam().frames; ++frame) world.runFrame(1.0f / 60.0f);
    readBack = {std::to_string(engine::settings().getInt("LEVEL", 1)),
                std::to_string(engine::settings().getInt("PATTERN", 1)), engine::settings().getString("NAME", "")};
    listedWhileLocked = engine::settings().entries();
    levelInTheFileWhileLocked = stored(other, "LEVEL");
    linesWhileLocked = log.lines.size();
  }
  world.runFrame(1.0f / 60.0f);
  OtherConnection reader(file);

  EXPECT_EQ(waits.count(), 0) << "a write waited for the lock";
  EXPECT_EQ(readBack, (std::vector<std::string>{"9", "2", "Ann"}));
  EXPECT_EQ(listedWhileLocked,
            (std::vector<engine::SettingsEntry>{{"LEVEL", 9}, {"NAME", std::string("Ann")}, {"PATTERN", 2}}))
      << "the listing the state hash takes leaves out writes waiting for the file";
  EXPECT_EQ(levelInTheFileWhileLocked, "7");
  EXPECT_EQ(stored(reader, "LEVEL"), "9");
  EXPECT_EQ(stored(reader, "PATTERN"), "2");
  EXPECT_EQ(stored(reader, "NAME"), "Ann");
  ASSERT_EQ(linesWhileLocked, GetParam().lines) << (log.lines.empty() ? "" : log.lines.front());
  if (linesWhileLocked > 0) {
    EXPECT_NE(log.lines[0].find("locked"), std::string::npos) << log.lines[0];
  }
  EXPECT_EQ(log.lines.size(), linesWhileLocked) << log.lines.back();
}

INSTANTIATE_TEST_SUITE_P(Locks, WritesMetByALock,
                         testing::Values(LockHeld{"ForAMoment", 5, 0}, LockHeld{"ForLonger", 40, 1}),
                         [](const testing::TestParamInfo<LockHeld>& info) { return std::string(info.param.name); });

TEST(SqliteAnalyticsOutbox, ChangesMetByALockNeverMakeTheGameWaitAndAreSavedInTheirOrderOnceItIsLetGo) {
  TempFolder folder;
  const fs::path file = folder.path() / "analytics.db";
  const LockWaits waits;
  auto outbox = engine::openSqliteAnalyticsOutbox(folder.path());
  const std::int64_t first = outbox->add("first", "{}");
  ASSERT_GT(first, 0);
  LogCapture log;
  {
    OtherConnection other(file);
    other.holdWriteLock();
    outbox->remove(first);  // delivered while the file is locked
    outbox->add("second", "{\"n\":2}");
    outbox->add("third", "{\"n\":3}");
    EXPECT_FALSE(outbox->nextPending(first, 1000).has_value()) << "the waiting events are not in the file yet";
    EXPECT_EQ(other.firstValue("SELECT count(*) FROM events"), "1");
  }
  EXPECT_EQ(waits.count(), 0) << "a change waited for the lock";
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("locked"), std::string::npos) << log.lines[0];
  // The next use after the lock is let go saves them all, in the order they were made.
  const std::vector<engine::StoredEvent> events = outbox->events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].id, "second");
  EXPECT_EQ(events[1].id, "third");
  EXPECT_LT(events[0].sequence, events[1].sequence);
  OtherConnection reader(file);
  EXPECT_EQ(reader.firstValue("SELECT group_concat(id) FROM events"), "second,third");
}

// Each lock is counted on its own: a file taken again for a moment, after a first short lock was waited out,
// is waited out without a line too.
TEST(SqliteSettingsStore, ShortLocksOneAfterAnotherAreEachWaitedOutWithoutALine) {
  TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  const InstalledStore store(folder.path());
  engine::World world;
  engine::installSettingsSystem(world);
  LogCapture log;
  for (int level = 8; level <= 10; ++level) {
    {
      OtherConnection other(file);
      other.holdWriteLock();
      engine::settings().setInt("LEVEL", level);
      for (int frame = 0; frame < 10; ++frame) world.runFrame(1.0f / 60.0f);
    }
    world.runFrame(1.0f / 60.0f);
    OtherConnection reader(file);
    EXPECT_EQ(stored(reader, "LEVEL"), std::to_string(level));
  }
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// A data folder on a read-only disk whose path holds the characters a URI gives a meaning to.
TEST(SqliteSettingsStore, AReadOnlyFolderWithAQuestionMarkHashOrPercentInItsPathIsRead) {
  TempFolder temp;
  const fs::path folder = temp.path() / "saves #2? 100%";
  engine::openSqliteSettings(folder)->setInt("LEVEL", 7);
  LogCapture log;
  const ReadOnlyFolder readOnly;
  auto store = engine::openSqliteSettings(folder);
  EXPECT_EQ(store->getInt("LEVEL", 1), 7);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("can be read but not written"), std::string::npos) << log.lines[0];
}

TEST(SqliteSettingsStore, WritesStillWaitingAsTheGameQuitsWaitAMomentForTheLock) {
  TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  // The other program lets its lock go while the quitting game waits for it: at the game's first wait, and the
  // game's next try comes only once the other connection is closed.
  std::optional<OtherConnection> other;
  const LockWaits waits([&other] { other.reset(); });
  auto store = engine::openSqliteSettings(folder.path());
  store->setInt("LEVEL", 7);

  LogCapture log;
  other.emplace(file);
  other->holdWriteLock();
  store->setInt("LEVEL", 8);
  ASSERT_EQ(waits.count(), 0) << "a write in a frame waited for the lock";
  store.reset();

  EXPECT_GE(waits.count(), 1) << "quitting did not wait for the lock";
  EXPECT_FALSE(other.has_value()) << "the lock was never let go";
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_EQ(engine::openSqliteSettings(folder.path())->getInt("LEVEL", 1), 8);
}

TEST(SqliteSettingsStore, WritesALockKeepsOutWhenTheGameQuitsAreToldLostAndTheFileKeepsItsProgress) {
  TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  auto store = engine::openSqliteSettings(folder.path());
  store->setInt("LEVEL", 7);

  LogCapture log;
  {
    OtherConnection other(file);
    other.holdWriteLock();
    store->setInt("LEVEL", 8);
    store.reset();
  }

  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("\"LEVEL\""), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find("lost"), std::string::npos) << log.lines[0];
  EXPECT_EQ(engine::openSqliteSettings(folder.path())->getInt("LEVEL", 1), 7);
}

TEST(SqliteSettingsStore, WritesTheFileRefusesAreReadBackToldOncePerCauseAndSavedWhenItTakesWritesAgain) {
  TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  LogCapture log;
  auto store = engine::openSqliteSettings(folder.path());
  store->setInt("LEVEL", 7);

  std::vector<int> levelsReadBack;
  {
    OtherConnection other(file);
    other.holdWriteLock();
    for (const int level : {8, 9, 10}) {
      store->setInt("LEVEL", level);
      levelsReadBack.push_back(store->getInt("LEVEL", 1));
    }
    for (int frame = 0; frame < 60; ++frame) store->commitWaiting();
  }
  const std::vector<std::string> linesWhileLocked = log.lines;

  std::vector<int> patternsReadBack;
  {
    const DiskFull full;
    for (const int pattern : {2, 3}) {
      store->setInt("PATTERN", pattern);
      patternsReadBack.push_back(store->getInt("PATTERN", 1));
    }
  }
  const std::vector<std::string> linesWhileFull = log.lines;

  store->setInt("MUSIC", 0);  // the file takes writes again, and everything still waiting goes with this one
  store.reset();

  EXPECT_EQ(levelsReadBack, (std::vector<int>{8, 9, 10}));
  EXPECT_EQ(patternsReadBack, (std::vector<int>{2, 3}));
  ASSERT_EQ(linesWhileLocked.size(), 1u) << "one line for three writes and a second of frames refused for one cause";
  EXPECT_NE(linesWhileLocked[0].find("cannot save"), std::string::npos) << linesWhileLocked[0];
  EXPECT_NE(linesWhileLocked[0].find("locked"), std::string::npos) << linesWhileLocked[0];
  ASSERT_EQ(linesWhileFull.size(), 2u) << "a second cause gets its own line";
  EXPECT_NE(linesWhileFull[1].find("cannot save"), std::string::npos) << linesWhileFull[1];
  EXPECT_EQ(log.lines.size(), 2u) << log.lines.back();

  auto nextStart = engine::openSqliteSettings(folder.path());
  EXPECT_EQ(nextStart->getInt("LEVEL", 1), 10);
  EXPECT_EQ(nextStart->getInt("PATTERN", 1), 3);
  EXPECT_EQ(nextStart->getInt("MUSIC", 1), 0);
}

}  // namespace
