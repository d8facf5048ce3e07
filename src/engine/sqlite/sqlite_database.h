// What the game's SQLite files share: handles that close themselves, checked opening in WAL mode, and moving a
// damaged database aside so the game can start a fresh one.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/log.h"

namespace engine::sqlite {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Leaves a statement ready for its next use, so no read transaction stays open between two uses (an open one
// would keep the WAL from being checkpointed).
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

int bindText(sqlite3_stmt* statement, int index, std::string_view text);

// The connection's last error, or what a null handle means.
std::string errorOf(sqlite3* db);

// The first row's first column of a statement that answers in text (a pragma), or nothing with `error` set.
std::optional<std::string> firstRow(sqlite3* db, const char* sql, std::string& error);

// Prepares a statement kept for the connection's lifetime; false with `error` set on failure.
bool prepare(sqlite3* db, const char* sql, Statement& statement, std::string& error);

// Runs statements that return no rows; false with `error` set on failure.
bool exec(sqlite3* db, const char* sql, std::string& error);

// Opens `file` (a path, or ":memory:") for reading and writing, creating it when missing. Empty with `error`
// set on failure.
Db open(const std::string& file, std::string& error);

// Makes a freshly opened file fit for the game's writes: writable, whole, in WAL mode with synchronous=FULL.
// Until releaseWalFiles, closing the connection keeps the -wal and -shm files, so a file that fails moves
// aside together with them, as they were. False with `error` set when the file cannot be used.
bool checkForUse(sqlite3* db, std::string& error);

// Lets closing the connection tidy away the -wal and -shm files again, once the file is known to be good.
void releaseWalFiles(sqlite3* db);

// Whether the database file or either of its WAL companions is on disk.
bool databaseFilesExist(const std::filesystem::path& file);

// Renames the database and its companion files to <file>.corrupt-<unix time>, keeping them together for
// whoever looks into what went wrong. Returns the database's new name, or nothing with `error` set.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error);

// Opens folder/fileName with `tryOpen(file, error)`, which returns a store or nothing with `error` set. A file
// that was there but cannot be used is moved aside and a fresh one started; when that is not possible either,
// `inMemory(why)` gives the fallback. `logPrefix` begins the line logged for a file replaced.
template <class Store, class TryOpen, class InMemory>
std::unique_ptr<Store> openReplacingDamaged(const std::filesystem::path& folder, const char* fileName,
                                            const char* logPrefix, TryOpen tryOpen, InMemory inMemory) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return inMemory("cannot create the data folder " + folder.string() + " (" + ec.message() + ")");

  const std::filesystem::path file = folder / fileName;
  const bool existed = databaseFilesExist(file);
  std::string error;
  if (std::unique_ptr<Store> opened = tryOpen(file, error)) return opened;
  if (!existed) return inMemory("cannot create " + file.string() + " (" + error + ")");

  const std::string unusable = file.string() + " could not be used (" + error + ")";
  std::string moveError;
  const auto aside = moveAside(file, moveError);
  if (!aside) return inMemory(unusable + " and cannot be moved aside (" + moveError + ")");

  std::string freshError;
  std::unique_ptr<Store> fresh = tryOpen(file, freshError);
  if (!fresh) {
    return inMemory(unusable + ", was moved to " + aside->string() + ", and a fresh one cannot be created (" +
                    freshError + ")");
  }
  Log::debug(logPrefix + unusable + "; moved it to " + aside->string() + " and started a fresh one");
  return fresh;
}

}  // namespace engine::sqlite
