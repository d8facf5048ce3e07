// What the game's SQLite files share: handles that close themselves, checked opening in WAL mode, failures logged
// once per cause, and moving a damaged database aside so the game can start a fresh one.
#pragma once

#include <sqlite3.h>

#include <bitset>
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

// Why a database could not be used: SQLite's primary result code and the words for the log.
struct Problem {
  int code = SQLITE_OK;
  std::string text;

  // The file is not a database, is damaged inside or holds a table of another shape. Only such a file is moved
  // aside: a busy, locked, read-only or full one still holds the player's progress and is kept as it is.
  bool damaged() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }
};

// The connection's last error as a problem, or what a null handle means.
Problem problemOf(sqlite3* db);

// Logs a failure of a store in use once for each cause in a run: a full disk or a lock held by another
// program fails every write alike, and one line says it.
class FailureLog {
 public:
  // Logs `line` unless a failure with the same result code has been logged already.
  void report(int code, const std::string& line);
  // Counts a cause as told, when the line that opened the store has said it.
  void told(int code) { told_.set(static_cast<size_t>(code & 0xff)); }

 private:
  std::bitset<256> told_;  // by primary result code
};

int bindText(sqlite3_stmt* statement, int index, std::string_view text);

// The first row's first column of a statement that answers in text (a pragma), or nothing with `problem` set.
std::optional<std::string> firstRow(sqlite3* db, const char* sql, Problem& problem);

// Prepares a statement kept for the connection's lifetime; false with `problem` set on failure.
bool prepare(sqlite3* db, const char* sql, Statement& statement, Problem& problem);

// Runs statements that return no rows; false with `problem` set on failure.
bool exec(sqlite3* db, const char* sql, Problem& problem);

// Makes sure the file holds table `name` exactly as the game creates it: `definition` is what follows the name in
// its CREATE TABLE. A missing table is created. One of another shape, or one the game never made, is not guessed
// at: its values would read as defaults for ever, so the file counts as damaged. False with `problem` set.
bool ensureTable(sqlite3* db, const char* name, const char* definition, Problem& problem);

// Opens `file` (a path, or ":memory:") for reading and writing, creating it when missing; SQLite opens a file
// it may only read read-only. A file or companion that is a symbolic link or not a plain file is refused as out
// of reach (SQLITE_CANTOPEN), never followed. Empty with `problem` set on failure.
Db open(const std::string& file, Problem& problem);

// open and checkForUse. A file that can be read where nothing can be written beside it (a read-only folder or
// mount, where a file in WAL mode cannot have its index made) is opened again to be read as it stands: immutable,
// as nothing else writes it while the game holds the data folder. What a WAL file left there by a run that was
// killed holds is then not seen. Empty with `problem` set when the file cannot be used.
Db openForUse(const std::string& file, Problem& problem);

// Whether the connection can only read its file (a read-only file, or one on a read-only disk).
bool readOnly(sqlite3* db);

// Whether the connection reads its file as it stands, without its WAL (openForUse's last resort).
bool immutable(sqlite3* db);

// Makes a freshly opened file fit for the game: whole, and, when it can be written, in WAL mode with
// synchronous=FULL. Statements wait for a lock held elsewhere before they give up (waitForLocks). Until
// releaseWalFiles, closing the connection keeps the -wal and -shm files, so a file that fails moves aside together with
// them, as they were. False with `problem` set when the file cannot be used.
bool checkForUse(sqlite3* db, Problem& problem);

// Whether statements wait (up to a quarter of a second) for a lock held by another program before they give up.
// Opening waits; the game's writes in a frame must not.
void waitForLocks(sqlite3* db, bool wait);

// Lets closing the connection tidy away the -wal and -shm files again, once the file is known to be good.
void releaseWalFiles(sqlite3* db);

// Whether the database file or any of its companions is on disk.
bool databaseFilesExist(const std::filesystem::path& file);

// Renames the database and its companions to <file>.corrupt-<unix time>, keeping them together for
// whoever looks into what went wrong; a second file moved aside within the same second gets ".2", ".3", … after
// the time. Returns the database's new name, or nothing with `error` set.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error);

// Opens folder/fileName with `tryOpen(file, problem)`, which returns a store or nothing with `problem` set. A
// damaged file is moved aside and a fresh one started; a file that is only out of reach for now (busy, locked,
// read-only, a full disk) is left as it is for the next start. When no file can be used, `inMemory(why)` gives
// the fallback. `logPrefix` begins the line logged for a file replaced.
template <class Store, class TryOpen, class InMemory>
std::unique_ptr<Store> openReplacingDamaged(const std::filesystem::path& folder, const char* fileName,
                                            const char* logPrefix, TryOpen tryOpen, InMemory inMemory) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return inMemory("cannot create the data folder " + folder.string() + " (" + ec.message() + ")");

  const std::filesystem::path file = folder / fileName;
  const bool existed = databaseFilesExist(file);
  Problem problem;
  if (std::unique_ptr<Store> opened = tryOpen(file, problem)) return opened;
  if (!existed) return inMemory("cannot create " + file.string() + " (" + problem.text + ")");
  if (!problem.damaged()) {
    return inMemory(file.string() + " cannot be used now (" + problem.text +
                    "); it is kept as it is for the next start");
  }

  const std::string unusable = file.string() + " could not be used (" + problem.text + ")";
  std::string moveError;
  const auto aside = moveAside(file, moveError);
  if (!aside) return inMemory(unusable + " and cannot be moved aside (" + moveError + ")");

  Problem freshProblem;
  std::unique_ptr<Store> fresh = tryOpen(file, freshProblem);
  if (!fresh) {
    return inMemory(unusable + ", was moved to " + aside->string() + ", and a fresh one cannot be created (" +
                    freshProblem.text + ")");
  }
  Log::debug(logPrefix + unusable + "; moved it to " + aside->string() + " and started a fresh one");
  return fresh;
}

}  // namespace engine::sqlite
