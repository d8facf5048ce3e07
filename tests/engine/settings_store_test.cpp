// The settings store holds the player's whole progress: both stores keep the same contract, and the SQLite
// store keeps it across runs, survives a damaged file and loses no acknowledged write when the game is killed.
#include "engine/settings_store.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/null/memory_settings_store.h"
#include "engine/sqlite/sqlite_settings_store.h"
#include "settings_test_support.h"
#include "store_faults.h"

namespace {

namespace fs = std::filesystem;
using settings_test::LogCapture;
using settings_test::TempFolder;

std::vector<fs::path> movedAsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("settings.db.corrupt-")) found.push_back(entry.path());
  }
  return found;
}

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Replaces the settings table with one of another shape, holding K0 and a LEVEL as that shape stores them.
void reshapeSettingsTable(const fs::path& file, const std::string& create) {
  store_faults::OtherConnection db(file);
  db.exec("DROP TABLE settings; " + create + "; INSERT INTO settings (key, value) VALUES ('K0', 'x'), ('LEVEL', 7)");
}

// ---- The contract, for both stores ----

struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<engine::SettingsStore>(const fs::path& folder)> open;
};

void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class SettingsStoreContract : public testing::TestWithParam<StoreKind> {
 protected:
  TempFolder folder;
  std::unique_ptr<engine::SettingsStore> store = GetParam().open(folder.path());
};

TEST_P(SettingsStoreContract, AnAbsentKeyReadsTheDefaultOfEachReadAndIsNotPresent) {
  EXPECT_EQ(store->getInt("LEVEL", 1), 1);
  EXPECT_EQ(store->getInt("LEVEL", 0), 0);
  EXPECT_EQ(store->getString("NAME", ""), "");
  EXPECT_EQ(store->getString("NAME", "nobody"), "nobody");
  EXPECT_FALSE(store->hasKey("LEVEL"));
  EXPECT_FALSE(store->hasKey("NAME"));
}

TEST_P(SettingsStoreContract, IntegersRoundTripOverTheWhole32BitRange) {
  for (const int value : {0, 1, -1, 101, INT_MAX, INT_MIN}) {
    store->setInt("LEVEL", value);
    EXPECT_EQ(store->getInt("LEVEL", 7), value);
    EXPECT_TRUE(store->hasKey("LEVEL"));
  }
}

TEST_P(SettingsStoreContract, StringsRoundTripExactly) {
  const std::vector<std::string> names = {"you", "  Ann  ", "", "Zoë ✓", std::string("a\0b", 3), "O'Neil; --"};
  for (const auto& name : names) {
    store->setString("NAME", name);
    EXPECT_EQ(store->getString("NAME", "default"), name);
    EXPECT_TRUE(store->hasKey("NAME"));
  }
}

TEST_P(SettingsStoreContract, AWriteReplacesTheValueAndTouchesNoOtherKey) {
  store->setInt("LEVEL", 4);
  store->setInt("PATTERN", 9);
  store->setInt("LEVEL", 5);
  EXPECT_EQ(store->getInt("LEVEL", 1), 5);
  EXPECT_EQ(store->getInt("PATTERN", 1), 9);
}

// A value read as the other type: what the text spells as a number, and the number as its text.
struct OtherTypeRead {
  std::string stored;  // text stored under the key
  int readAsNumber;    // getInt with the default -5
};

TEST_P(SettingsStoreContract, TextReadsAsTheNumberItSpellsAndNoNumberAsTheDefault) {
  const std::vector<OtherTypeRead> reads = {{"7", 7},
                                            {"  -12 ", -12},
                                            {"+3", 3},
                                            {"7.9", 7},
                                            {"-7.9", -7},
                                            {"0.5", 0},
                                            {".5", 0},
                                            {"7.", 7},
                                            {"99999999999", INT_MAX},
                                            {"-99999999999", INT_MIN},
                                            {"", -5},
                                            {"seven", -5},
                                            {"7 apples", -5},
                                            {"1e3", -5},
                                            {"0x7", -5},
                                            {"-", -5},
                                            {".", -5},
                                            {"7..5", -5},
                                            {"\xef\xbc\x97", -5}};
  for (const auto& read : reads) {
    store->setString("LEVEL", read.stored);
    EXPECT_EQ(store->getInt("LEVEL", -5), read.readAsNumber) << '"' << read.stored << '"';
    EXPECT_EQ(store->getString("LEVEL", "none"), read.stored);
  }
}

TEST_P(SettingsStoreContract, ANumberReadsAsItsDecimalText) {
  for (const int value : {7, -3, 0, INT_MAX, INT_MIN}) {
    store->setInt("NAME", value);
    EXPECT_EQ(store->getString("NAME", "none"), std::to_string(value));
  }
}

TEST_P(SettingsStoreContract, AWriteOfTheOtherTypeReplacesTheValueAndItsType) {
  store->setString("NAME", "Ann");
  store->setInt("NAME", 3);
  EXPECT_EQ(store->getInt("NAME", -5), 3);
  EXPECT_EQ(store->entries(), (std::vector<engine::SettingsEntry>{{"NAME", 3}}));
  store->setString("NAME", "3");
  EXPECT_EQ(store->entries(), (std::vector<engine::SettingsEntry>{{"NAME", std::string("3")}}));
}

TEST_P(SettingsStoreContract, KeysAreCaseSensitive) {
  store->setInt("LEVEL", 12);
  store->setInt("level", 3);
  EXPECT_EQ(store->getInt("LEVEL", 1), 12);
  EXPECT_EQ(store->getInt("level", 1), 3);
  EXPECT_FALSE(store->hasKey("Level"));
}

TEST_P(SettingsStoreContract, KeysWithQuotesAndSemicolonsAreStoredLiterally) {
  const std::vector<std::string> keys = {"it's", "K' OR '1'='1", "\"quoted\"", "x'); DROP TABLE settings; --", "K%"};
  for (size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], static_cast<int>(i) + 10);
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store->getInt(keys[i], -1), static_cast<int>(i) + 10) << keys[i];
  EXPECT_FALSE(store->hasKey("K"));
  EXPECT_FALSE(store->hasKey("KX"));
  store->setInt("LEVEL", 2);
  EXPECT_EQ(store->getInt("LEVEL", 1), 2);
}

TEST_P(SettingsStoreContract, EntriesListEveryKeyOnceWithItsLatestValueInByteOrder) {
  EXPECT_TRUE(store->entries().empty());
  store->setInt("LEVEL", 4);
  store->setString("NAME", "Zoë");
  store->setInt("Alfa Bird", 1);
  store->setInt("LEVEL", 5);
  store->setString("\xc3\xa9", "after every ASCII key");
  store->setInt("NAME", -3);  // the other type replaces the string
  const std::vector<engine::SettingsEntry> expected = {
      {"Alfa Bird", 1}, {"LEVEL", 5}, {"NAME", -3}, {"\xc3\xa9", std::string("after every ASCII key")}};
  EXPECT_EQ(store->entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    BothStores, SettingsStoreContract,
    testing::Values(StoreKind{"Memory",
                              [](const fs::path&) { return std::make_unique<engine::MemorySettingsStore>(); }},
                    StoreKind{"Sqlite", [](const fs::path& folder) { return engine::openSqliteSettings(folder); }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

// ---- The SQLite store on disk ----

TEST(SqliteSettingsStore, KeepsEveryValueAndItsTypeAcrossCloseAndReopen) {
  TempFolder temp;
  const fs::path folder = temp.path() / "not" / "yet" / "made";
  {
    auto store = engine::openSqliteSettings(folder);
    store->setInt("LEVEL", 38);
    store->setInt("TUTORIAL_4", 0);
    store->setString("NAME", "  Ann  ");
    store->setString("Wings", "7");
  }
  LogCapture log;
  auto store = engine::openSqliteSettings(folder);
  EXPECT_EQ(store->getInt("LEVEL", 1), 38);
  EXPECT_TRUE(store->hasKey("TUTORIAL_4"));
  EXPECT_EQ(store->getInt("TUTORIAL_4", 1), 0);
  EXPECT_EQ(store->getString("NAME", ""), "  Ann  ");
  const auto entries = store->entries();
  const auto wings =
      std::find_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.key == "Wings"; });
  ASSERT_NE(wings, entries.end());
  EXPECT_EQ(wings->value, (std::variant<int, std::string>{std::string("7")})) << "the text \"7\" became a number";
  EXPECT_TRUE(log.lines.empty());
}

TEST(SqliteSettingsStore, TheFileIsInWalMode) {
  TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  {
    auto store = engine::openSqliteSettings(folder.path());
    store->setInt("LEVEL", 2);
    EXPECT_TRUE(fs::exists(folder.path() / "settings.db-wal"));
  }
  // Bytes 18 and 19 of a database file are its write and read format versions: 2 means WAL.
  const std::string header = fileBytes(file);
  ASSERT_GE(header.size(), 20u);
  EXPECT_EQ(header[18], 2);
  EXPECT_EQ(header[19], 2);
}

// A level won is on the disk when the write returns, not only in the operating system's cache: a power cut
// or a crash of the system right after a win must not take the win back. Each write syncs the log it is
// committed to (synchronous=FULL; NORMAL would leave the sync to a later checkpoint).
TEST(SqliteSettingsStore, EveryWriteIsSyncedToTheDiskBeforeItReturns) {
  TempFolder folder;
  const store_faults::WalSyncs syncs;
  auto store = engine::openSqliteSettings(folder.path());
  for (int level = 2; level <= 4; ++level) {
    const int before = syncs.count();
    store->setInt("LEVEL", level);
    EXPECT_GT(syncs.count(), before) << "the write of level " << level << " was not synced";
  }
}

// What a damaged settings.db looks like; `damage` turns a good file with a few keys into it.
struct Damage {
  const char* name;
  std::function<void(const fs::path& file)> damage;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedSettingsFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSettingsFile, IsMovedAsideWithOneLogLineAndAFreshStoreWorks) {
  TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  {
    auto store = engine::openSqliteSettings(folder.path());
    for (int i = 0; i < 200; ++i) store->setString("K" + std::to_string(i), std::string(40, 'x'));
  }
  GetParam().damage(file);
  std::map<std::string, std::string> damagedBytes;  // by suffix: the database, then its WAL companions
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(file.string() + suffix)) damagedBytes[suffix] = fileBytes(file.string() + suffix);
  }

  LogCapture log;
  const std::time_t before = std::time(nullptr);
  auto store = engine::openSqliteSettings(folder.path());
  const std::time_t after = std::time(nullptr);

  ASSERT_EQ(log.lines.size(), 1u);
  const auto aside = movedAsideFiles(folder.path());
  ASSERT_FALSE(aside.empty());
  const auto asideDb = std::min_element(aside.begin(), aside.end())->string();  // the name without a suffix
  EXPECT_NE(log.lines[0].find(fs::path(asideDb).filename().string()), std::string::npos) << log.lines[0];
  const long stamp =
      std::stol(fs::path(asideDb).filename().string().substr(std::string("settings.db.corrupt-").size()));
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, after);
  // The -shm file is SQLite's index of the WAL, rebuilt on every open: it moves along, its bytes do not matter.
  for (const auto& [suffix, bytes] : damagedBytes) {
    EXPECT_TRUE(fs::exists(asideDb + suffix)) << "settings.db" << suffix << " was not moved aside";
    if (suffix != "-shm") {
      EXPECT_TRUE(fileBytes(asideDb + suffix) == bytes) << "settings.db" << suffix << " changed";
    }
  }

  EXPECT_FALSE(store->hasKey("K0"));
  store->setInt("LEVEL", 3);
  store.reset();
  auto reopened = engine::openSqliteSettings(folder.path());
  EXPECT_EQ(reopened->getInt("LEVEL", 1), 3);
  EXPECT_EQ(log.lines.size(), 1u);

  // Damaged again where the name of the moment is taken already, as a second failure within the same second finds
  // the first one's copy: the second copy gets a name of its own and the one there stays. Every second in which
  // the test can still be running (its bound is 60 s) has its copy there, so no timing decides the outcome.
  reopened.reset();
  writeFile(file, "damaged again");
  const std::time_t now = std::time(nullptr);
  std::map<fs::path, std::string> taken;
  for (std::time_t second = now; second <= now + 60; ++second) {
    const fs::path name = folder.path() / ("settings.db.corrupt-" + std::to_string(second));
    if (fs::exists(name)) continue;
    taken[name] = "an earlier copy of " + std::to_string(second);
    writeFile(name, taken[name]);
  }
  engine::openSqliteSettings(folder.path());
  ASSERT_EQ(log.lines.size(), 2u);
  std::vector<fs::path> seconds;
  for (const fs::path& aside : movedAsideFiles(folder.path())) {
    if (aside.extension() == ".2") seconds.push_back(aside);
  }
  ASSERT_EQ(seconds.size(), 1u) << log.lines[1];
  EXPECT_NE(log.lines[1].find(seconds[0].filename().string()), std::string::npos) << log.lines[1];
  EXPECT_EQ(fileBytes(seconds[0]), "damaged again");
  for (const auto& [name, bytes] : taken) EXPECT_EQ(fileBytes(name), bytes) << name << " was overwritten";
  EXPECT_TRUE(fileBytes(asideDb) == damagedBytes[""]) << "the first copy was overwritten";
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSettingsFile,
    testing::Values(Damage{"NotADatabase",
                           [](const fs::path& file) { writeFile(file, std::string(5000, '?') + "not a database"); }},
                    Damage{"NotADatabaseWithItsWalFiles",
                           [](const fs::path& file) {
                             for (const char* suffix : {"", "-wal", "-shm"})
                               writeFile(file.string() + suffix, "garbage" + std::string(suffix));
                           }},
                    // Page 2 is the settings table's root page (pages are 4096 bytes); garbage there fails the check.
                    Damage{"TablePageOverwritten",
                           [](const fs::path& file) {
                             std::string bytes = fileBytes(file);
                             ASSERT_GE(bytes.size(), 8192u);
                             for (size_t i = 4096; i < 8192; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
                             writeFile(file, bytes);
                           }},
                    // Its values would read as defaults for ever: in a TEXT column a LEVEL is the text '7'.
                    Damage{"SettingsTableOfAnotherShape",
                           [](const fs::path& file) {
                             reshapeSettingsTable(file, "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT)");
                           }},
                    // Without STRICT an ANY column turns the text "7" into the number 7: a name of digits is lost.
                    Damage{"SettingsTableNotStrict",
                           [](const fs::path& file) {
                             reshapeSettingsTable(file,
                                                  "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT "
                                                  "NULL) WITHOUT ROWID");
                           }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A value another program left under one of the game's keys, of a type the game never writes there.
struct LeftByAnotherProgram {
  const char* name;
  const char* key;      // LEVEL is read and written as a number, NAME as text
  const char* literal;  // the value, as SQL
  std::string read;     // what the game reads (LEVEL with the default 1, NAME with "")
  const char* kept;     // quote(value) of the value kept aside when the game writes over it; "" when none is
};

void PrintTo(const LeftByAnotherProgram& left, std::ostream* out) { *out << left.name; }

class ValueLeftByAnotherProgram : public testing::TestWithParam<LeftByAnotherProgram> {};

TEST_P(ValueLeftByAnotherProgram, IsReadAsFarAsItCanBeAndNeverLostWhenTheGameWritesOverIt) {
  const LeftByAnotherProgram& left = GetParam();
  const bool isNumber = std::string(left.key) == "LEVEL";
  TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  engine::openSqliteSettings(folder.path())->setInt("PATTERN", 4);
  store_faults::OtherConnection(file).exec(std::string("INSERT INTO settings (key, value) VALUES ('") + left.key +
                                           "', " + left.literal + ")");

  LogCapture log;
  std::string read;
  {
    auto store = engine::openSqliteSettings(folder.path());
    read = isNumber ? std::to_string(store->getInt("LEVEL", 1)) : store->getString("NAME", "");
    EXPECT_TRUE(log.lines.empty()) << "reading told " << log.lines.front();
    // A win writes level 2; a registration the name Bob.
    if (isNumber) {
      store->setInt("LEVEL", 2);
    } else {
      store->setString("NAME", "Bob");
    }
  }
  store_faults::OtherConnection reader(file);
  const std::string written =
      reader.firstValue(std::string("SELECT value FROM settings WHERE key = '") + left.key + "'");
  const bool keptTableMade = reader.firstValue("SELECT count(*) FROM sqlite_schema WHERE name = 'unreadable'") == "1";
  const std::string kept =
      keptTableMade ? reader.firstValue("SELECT group_concat(key || ' ' || quote(value), ', ') FROM unreadable") : "";

  EXPECT_EQ(read, left.read);
  EXPECT_EQ(written, isNumber ? "2" : "Bob");
  EXPECT_EQ(reader.firstValue("SELECT value FROM settings WHERE key = 'PATTERN'"), "4");
  if (std::string(left.kept).empty()) {
    EXPECT_EQ(kept, "") << "a value the game read was kept aside";
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  } else {
    EXPECT_EQ(kept, std::string(left.key) + " " + left.kept);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(std::string("\"") + left.key + "\""), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("unreadable"), std::string::npos) << log.lines[0];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueLeftByAnotherProgram,
    testing::Values(LeftByAnotherProgram{"LevelAsText", "LEVEL", "'7'", "7", ""},
                    LeftByAnotherProgram{"LevelAsTextWithAFraction", "LEVEL", "' 7.5'", "7", ""},
                    LeftByAnotherProgram{"LevelBeyond32Bits", "LEVEL", "1099511627776", std::to_string(INT_MAX), ""},
                    // The first number past the bound, and one whose low 32 bits spell a level (2^32 + 7).
                    LeftByAnotherProgram{"LevelJustBeyond32Bits", "LEVEL", "2147483648", std::to_string(INT_MAX), ""},
                    LeftByAnotherProgram{"LevelWhoseLow32BitsAreSeven", "LEVEL", "4294967303", std::to_string(INT_MAX),
                                         ""},
                    LeftByAnotherProgram{"LevelJustBelow32Bits", "LEVEL", "-2147483649", std::to_string(INT_MIN), ""},
                    LeftByAnotherProgram{"LevelBelow32Bits", "LEVEL", "-1099511627776", std::to_string(INT_MIN), ""},
                    LeftByAnotherProgram{"LevelAsAReal", "LEVEL", "7.5", "7", ""},
                    LeftByAnotherProgram{"LevelAsANegativeReal", "LEVEL", "-7.5", "-7", ""},
                    LeftByAnotherProgram{"LevelAsAHugeReal", "LEVEL", "1e300", std::to_string(INT_MAX), ""},
                    LeftByAnotherProgram{"LevelAsTextOfNoNumber", "LEVEL", "'seventh'", "1", "'seventh'"},
                    LeftByAnotherProgram{"LevelAsABlob", "LEVEL", "x'07'", "1", "X'07'"},
                    LeftByAnotherProgram{"LevelAsAnEmptyBlob", "LEVEL", "x''", "1", "X''"},
                    LeftByAnotherProgram{"NameAsANumber", "NAME", "7", "7", ""},
                    LeftByAnotherProgram{"NameAsABlob", "NAME", "x'416e6e'", "", "X'416E6E'"}),
    [](const testing::TestParamInfo<LeftByAnotherProgram>& info) { return std::string(info.param.name); });

TEST(SqliteSettingsStore, AValueNoReadTakesIsAbsentToTheGameUntilItWritesTheKey) {
  TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  engine::openSqliteSettings(folder.path())->setInt("PATTERN", 4);
  store_faults::OtherConnection(file).exec("INSERT INTO settings (key, value) VALUES ('NAME', x'416e6e')");

  auto store = engine::openSqliteSettings(folder.path());
  EXPECT_FALSE(store->hasKey("NAME")) << "a name no read can take counts as registered";
  EXPECT_EQ(store->entries(), (std::vector<engine::SettingsEntry>{{"PATTERN", 4}}));
  store->setString("NAME", "Bob");
  EXPECT_TRUE(store->hasKey("NAME"));
}

TEST(SqliteSettingsStore, AFolderThatCannotBeCreatedFallsBackToMemoryWithOneLogLine) {
  TempFolder temp;
  writeFile(temp.path() / "a-file", "folders cannot be made inside a file");

  LogCapture log;
  auto store = engine::openSqliteSettings(temp.path() / "a-file" / "seesaw-duel");
  ASSERT_NE(store, nullptr);
  store->setInt("LEVEL", 6);
  store->setString("NAME", "you");
  EXPECT_EQ(store->getInt("LEVEL", 1), 6);
  EXPECT_EQ(store->getString("NAME", ""), "you");
  EXPECT_EQ(log.lines.size(), 1u);
}

// ---- Durability: a write that has returned survives the game being killed ----

// Reads one acknowledgement; false at the end of the pipe or when none arrives within 10 s.
bool readAck(int fd, int& value) {
  char* into = reinterpret_cast<char*>(&value);
  size_t got = 0;
  while (got < sizeof value) {
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, 10000) != 1) return false;
    const ssize_t n = read(fd, into + got, sizeof value - got);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

// Runs in the forked child: writes K<i> = i and acknowledges i on the pipe once setInt has returned.
[[noreturn]] void writeUntilKilled(const fs::path& folder, int ackFd) {
  auto store = engine::openSqliteSettings(folder);
  for (int i = 0;; ++i) {
    store->setInt("K" + std::to_string(i), i);
    if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
  }
}

TEST(SqliteSettingsStore, NoAcknowledgedWriteIsLostWhenTheGameIsKilledMidWrite) {
  for (const int killAfter : {150, 260, 330, 410}) {
    TempFolder folder;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      writeUntilKilled(folder.path(), pipeFds[1]);
    }
    close(pipeFds[1]);

    int lastAck = -1;
    int ack = 0;
    while (lastAck + 1 < killAfter && readAck(pipeFds[0], ack)) lastAck = ack;
    kill(child, SIGKILL);
    while (readAck(pipeFds[0], ack)) lastAck = ack;  // acknowledgements already in the pipe count too
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";
    ASSERT_GE(lastAck + 1, killAfter);

    LogCapture log;
    auto store = engine::openSqliteSettings(folder.path());
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_TRUE(movedAsideFiles(folder.path()).empty());
    int lost = 0;
    for (int i = 0; i <= lastAck; ++i) lost += store->getInt("K" + std::to_string(i), -1) != i;
    EXPECT_EQ(lost, 0) << "of " << lastAck + 1 << " acknowledged writes, killed after " << killAfter;
  }
}

}  // namespace
