// The game's SQLite files are plain files of its own in the data folder: a store or companion file that is a
// symbolic link or not a plain file is never opened, written or followed out of the folder. It is out of reach:
// kept as it is, told in one line, and the run goes on in memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "engine/sqlite/sqlite_analytics_outbox.h"
#include "engine/sqlite/sqlite_settings_store.h"
#include "settings_test_support.h"
#include "store_faults.h"

namespace {

namespace fs = std::filesystem;
using settings_test::LogCapture;
using settings_test::TempFolder;

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry of a folder with what it is and, for a plain file, its bytes' hash: what a run must leave as it was.
std::map<std::string, std::string> contents(const fs::path& folder) {
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::file_status status = fs::symlink_status(entry.path());
    std::string what = "other";
    if (fs::is_symlink(status)) {
      what = "link to " + fs::read_symlink(entry.path()).string();
    } else if (fs::is_regular_file(status)) {
      const std::string bytes = fileBytes(entry.path());
      what =
          "file of " + std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
    } else if (fs::is_directory(status)) {
      what = "folder";
    }
    found[entry.path().filename().string()] = what;
  }
  return found;
}

// One of the game's stores: its file's name, and a run on the folder that writes and reads back.
struct StoreKind {
  const char* name;
  const char* file;
  // Opens the store on the folder, makes one change and returns whether it reads back.
  std::function<bool(const fs::path& folder)> writeAndReadBack;
};

// What stands in the data folder under one of the store's names; `outside` is a folder beside it.
struct Foreign {
  const char* name;
  std::function<void(const fs::path& store, const fs::path& outside)> make;
};

void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }
void PrintTo(const Foreign& foreign, std::ostream* out) { *out << foreign.name; }

const StoreKind kStores[] = {
    {"Settings", "settings.db",
     [](const fs::path& folder) {
       auto store = engine::openSqliteSettings(folder);
       store->setInt("LEVEL", 8);
       return store->getInt("LEVEL", 1) == 8;
     }},
    {"AnalyticsOutbox", "analytics.db",
     [](const fs::path& folder) {
       auto outbox = engine::openSqliteAnalyticsOutbox(folder);
       outbox->add("e", R"({"id":"e"})");
       return outbox->events().size() == 1;
     }},
};

// A store file of the game's, with a table and a row, made by another program at `file`.
void makeDatabase(const fs::path& file) {
  store_faults::OtherConnection(file).exec("CREATE TABLE kept (x); INSERT INTO kept VALUES (7)");
}

const Foreign kForeigns[] = {
    // The game would add its table to a database somewhere else.
    {"LinkToADatabaseOutside",
     [](const fs::path& store, const fs::path& outside) {
       makeDatabase(outside / "elsewhere.db");
       fs::create_symlink(outside / "elsewhere.db", store);
     }},
    // As settings.db -> /dev/null: the game would create the file, and its journal, outside the folder.
    {"LinkToNothingYetOutside",
     [](const fs::path& store, const fs::path& outside) { fs::create_symlink(outside / "made-here.db", store); }},
    {"WalLinkedOutside",
     [](const fs::path& store, const fs::path& outside) {
       makeDatabase(store);
       fs::create_symlink(outside / "made-here-wal", store.string() + "-wal");
     }},
    {"ShmLinkedOutside",
     [](const fs::path& store, const fs::path& outside) {
       makeDatabase(store);
       fs::create_symlink(outside / "made-here-shm", store.string() + "-shm");
     }},
    {"JournalLinkedOutside",
     [](const fs::path& store, const fs::path& outside) {
       makeDatabase(store);
       fs::create_symlink(outside / "made-here-journal", store.string() + "-journal");
     }},
    // Not a file at all: reading it would wait for a writer, or read another program's stream.
    {"APipe", [](const fs::path& store, const fs::path&) { ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0); }},
    {"WalIsAPipe",
     [](const fs::path& store, const fs::path&) {
       makeDatabase(store);
       ASSERT_EQ(::mkfifo((store.string() + "-wal").c_str(), 0600), 0);
     }},
};

class ForeignStoreFile : public testing::TestWithParam<std::tuple<StoreKind, Foreign>> {};

TEST_P(ForeignStoreFile, IsNeitherOpenedNorFollowedAndTheRunGoesOnInMemoryWithOneLine) {
  const auto& [kind, foreign] = GetParam();
  TempFolder temp;
  const fs::path folder = temp.path() / "data";
  const fs::path outside = temp.path() / "outside";
  fs::create_directories(folder);
  fs::create_directories(outside);
  foreign.make(folder / kind.file, outside);
  const auto folderBefore = contents(folder);
  const auto outsideBefore = contents(outside);

  LogCapture log;
  EXPECT_TRUE(kind.writeAndReadBack(folder)) << "the run's change reads back";

  EXPECT_EQ(contents(outside), outsideBefore) << "a file outside the data folder was made or changed";
  EXPECT_EQ(contents(folder), folderBefore) << "the data folder changed";
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(kind.file), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find("in memory"), std::string::npos) << log.lines[0];
}

INSTANTIATE_TEST_SUITE_P(Shapes, ForeignStoreFile,
                         testing::Combine(testing::ValuesIn(kStores), testing::ValuesIn(kForeigns)),
                         [](const testing::TestParamInfo<std::tuple<StoreKind, Foreign>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
