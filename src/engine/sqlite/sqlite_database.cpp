// The SQLite plumbing shared by the settings store and the analytics outbox.
#include "engine/sqlite/sqlite_database.h"

#include <ctime>

namespace engine::sqlite {
namespace {

namespace fs = std::filesystem;

// The database file and, after its name, SQLite's companions (the WAL, its index and the rollback journal): they
// belong together and move aside together.
constexpr const char* kDatabaseSuffixes[] = {"", "-wal", "-shm", "-journal"};
// Milliseconds a statement waits for a lock held by another program (a backup, a viewer of the file) before it
// gives up; a second copy of the game is kept away by the data folder's lock.
constexpr int kBusyTimeoutMs = 250;

bool present(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// Why the game will not open one of the database's files, or nothing when each is a plain file or absent. A
// symbolic link or a device would take the game's writes out of the data folder (SQLite names its companions
// after the file a link leads to, so settings.db -> /dev/null made /dev/null-journal); a pipe is no file at all.
std::optional<std::string> notTheGamesOwn(const fs::path& file) {
  for (const char* suffix : kDatabaseSuffixes) {
    const fs::path path = file.string() + suffix;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) continue;
    if (ec) return "cannot look at " + path.string() + ": " + ec.message();
    if (fs::is_symlink(status)) return path.string() + " is a symbolic link, which the game never follows";
    if (!fs::is_regular_file(status)) return path.string() + " is not a plain file";
  }
  return std::nullopt;
}

// `name` is a path or a URI filename; `flags` say how to open it.
Db openWith(const std::string& name, int flags, Problem& problem) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  Db db(raw);  // SQLite hands back a handle to close even when the open fails
  if (rc == SQLITE_OK) return db;
  problem = problemOf(raw);
  return nullptr;
}

// The file as a URI filename that opens it read-only and immutable; a path's '?', '#' and '%' are escaped.
std::string immutableUri(const std::string& file) {
  constexpr const char* kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : file) {
    if (c == '?' || c == '#' || c == '%') {
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + "?mode=ro&immutable=1";
}

void persistWal(sqlite3* db, int persist) { sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist); }

}  // namespace

Problem problemOf(sqlite3* db) {
  if (!db) return {SQLITE_NOMEM, "out of memory"};
  return {sqlite3_errcode(db) & 0xff, sqlite3_errmsg(db)};
}

void FailureLog::report(int code, const std::string& line) {
  const auto cause = static_cast<size_t>(code & 0xff);
  if (told_.test(cause)) return;
  told_.set(cause);
  Log::debug(line);
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::optional<std::string> firstRow(sqlite3* db, const char* sql, Problem& problem) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
    problem = problemOf(db);
    return std::nullopt;
  }
  const Statement statement(raw);
  if (sqlite3_step(raw) != SQLITE_ROW) {
    problem = problemOf(db);
    return std::nullopt;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  return std::string(text ? text : "");
}

bool prepare(sqlite3* db, const char* sql, Statement& statement, Problem& problem) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  if (rc != SQLITE_OK) problem = problemOf(db);
  return rc == SQLITE_OK;
}

bool exec(sqlite3* db, const char* sql, Problem& problem) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  problem = {rc & 0xff, message ? message : sqlite3_errstr(rc)};
  sqlite3_free(message);
  return false;
}

bool ensureTable(sqlite3* db, const char* name, const char* definition, Problem& problem) {
  // SQLite keeps a table's CREATE TABLE as it was written, so the game's own table reads back as this text.
  const std::string create = std::string("CREATE TABLE ") + name + " " + definition;
  Statement stored;
  if (!prepare(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?1", stored, problem)) return false;
  int rc = bindText(stored.get(), 1, name);
  if (rc == SQLITE_OK) rc = sqlite3_step(stored.get());
  if (rc == SQLITE_DONE) return exec(db, create.c_str(), problem);
  if (rc != SQLITE_ROW) {
    problem = problemOf(db);
    return false;
  }
  const auto* sql = reinterpret_cast<const char*>(sqlite3_column_text(stored.get(), 0));
  if (sql && create == sql) return true;
  problem = {SQLITE_CORRUPT, std::string("its ") + name + " table has another shape than the game's"};
  return false;
}

Db open(const std::string& file, Problem& problem) {
  if (file != ":memory:") {
    if (auto refused = notTheGamesOwn(file)) {
      problem = {SQLITE_CANTOPEN, std::move(*refused)};
      return nullptr;
    }
  }
  // SQLite opens every companion with O_NOFOLLOW itself; NOFOLLOW has it refuse a link as the file too, should
  // one be made after the look above.
  return openWith(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, problem);
}

Db openForUse(const std::string& file, Problem& problem) {
  Db db = open(file, problem);
  if (db && checkForUse(db.get(), problem)) return db;
  // SQLite has already fallen back to reading a file it may not write; what fails after that is a file in WAL
  // mode whose index (-shm) cannot be made beside it, told as read-only or as a file that cannot be opened.
  if (problem.code != SQLITE_READONLY && problem.code != SQLITE_CANTOPEN) return nullptr;
  if (!present(file) || notTheGamesOwn(file)) return nullptr;
  Problem readProblem;
  Db asItStands =
      openWith(immutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, readProblem);
  if (!asItStands || !checkForUse(asItStands.get(), readProblem)) {
    // Damage found only now is still damage; any other failure is told as the first attempt saw it.
    if (readProblem.damaged()) problem = readProblem;
    return nullptr;
  }
  return asItStands;
}

bool readOnly(sqlite3* db) { return sqlite3_db_readonly(db, "main") == 1; }

bool immutable(sqlite3* db) { return sqlite3_uri_boolean(sqlite3_db_filename(db, "main"), "immutable", 0) != 0; }

void waitForLocks(sqlite3* db, bool wait) { sqlite3_busy_timeout(db, wait ? kBusyTimeoutMs : 0); }

bool checkForUse(sqlite3* db, Problem& problem) {
  waitForLocks(db, true);
  persistWal(db, 1);

  // A file that is not a database at all fails here too ("file is not a database").
  const auto integrity = firstRow(db, "PRAGMA integrity_check", problem);
  if (!integrity) return false;
  if (*integrity != "ok") {
    problem = {SQLITE_CORRUPT, "integrity check: " + *integrity};
    return false;
  }
  // A file that cannot be written is read as it is: its journal cannot change, and nothing is committed to it.
  if (readOnly(db)) return true;

  const auto mode = firstRow(db, "PRAGMA journal_mode=WAL", problem);
  if (!mode) return false;
  if (*mode != "wal") {
    problem = {SQLITE_ERROR, "cannot switch to WAL mode (still " + *mode + ")"};
    return false;
  }

  // synchronous=FULL syncs the WAL at every commit. With NORMAL a commit returns before that sync, which
  // survives the game being killed but not a power cut or an OS crash: the last level won or an event
  // acknowledged to the game could vanish. FULL costs about 200-300 µs a write here against 30 µs, and the
  // game writes a handful of keys and events a match.
  return exec(db, "PRAGMA synchronous=FULL", problem);
}

void releaseWalFiles(sqlite3* db) { persistWal(db, 0); }

bool databaseFilesExist(const fs::path& file) {
  for (const char* suffix : kDatabaseSuffixes) {
    if (present(file.string() + suffix)) return true;
  }
  return false;
}

std::optional<fs::path> moveAside(const fs::path& file, std::string& error) {
  const std::string stem = file.string() + ".corrupt-" + std::to_string(std::time(nullptr));
  // A second failure within the same second must not overwrite the first one's files.
  std::string target = stem;
  for (int n = 2; databaseFilesExist(target); ++n) target = stem + "." + std::to_string(n);

  for (const char* suffix : kDatabaseSuffixes) {
    const fs::path from = file.string() + suffix;
    if (!present(from)) continue;
    std::error_code ec;
    fs::rename(from, target + suffix, ec);
    if (ec) {
      error = "cannot rename " + from.string() + ": " + ec.message();
      return std::nullopt;
    }
  }
  return fs::path(target);
}

}  // namespace engine::sqlite
