// The SQLite plumbing shared by the settings store and the analytics outbox.
#include "engine/sqlite/sqlite_database.h"

#include <ctime>

namespace engine::sqlite {
namespace {

namespace fs = std::filesystem;

// The database file and, after its name, SQLite's WAL companions: they belong together and move aside together.
constexpr const char* kDatabaseSuffixes[] = {"", "-wal", "-shm"};
// Milliseconds a statement waits for a lock held by another copy of the game before it gives up.
constexpr int kBusyTimeoutMs = 250;

bool present(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

void persistWal(sqlite3* db, int persist) { sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist); }

}  // namespace

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string errorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

std::optional<std::string> firstRow(sqlite3* db, const char* sql, std::string& error) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
    error = errorOf(db);
    return std::nullopt;
  }
  const Statement statement(raw);
  if (sqlite3_step(raw) != SQLITE_ROW) {
    error = errorOf(db);
    return std::nullopt;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  return std::string(text ? text : "");
}

bool prepare(sqlite3* db, const char* sql, Statement& statement, std::string& error) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  if (rc != SQLITE_OK) error = errorOf(db);
  return rc == SQLITE_OK;
}

bool exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : errorOf(db);
  sqlite3_free(message);
  return false;
}

Db open(const std::string& file, std::string& error) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);  // SQLite hands back a handle to close even when the open fails
  if (rc == SQLITE_OK) return db;
  error = errorOf(raw);
  return nullptr;
}

bool checkForUse(sqlite3* db, std::string& error) {
  if (sqlite3_db_readonly(db, "main") == 1) {
    error = "the file is read-only";
    return false;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  persistWal(db, 1);

  // A file that is not a database at all fails here too ("file is not a database").
  const auto integrity = firstRow(db, "PRAGMA integrity_check", error);
  if (!integrity) return false;
  if (*integrity != "ok") {
    error = "integrity check: " + *integrity;
    return false;
  }

  const auto mode = firstRow(db, "PRAGMA journal_mode=WAL", error);
  if (!mode) return false;
  if (*mode != "wal") {
    error = "cannot switch to WAL mode (still " + *mode + ")";
    return false;
  }

  // synchronous=FULL syncs the WAL at every commit. With NORMAL a commit returns before that sync, which
  // survives the game being killed but not a power cut or an OS crash: the last level won or an event
  // acknowledged to the game could vanish. FULL costs about 200-300 µs a write here against 30 µs, and the
  // game writes a handful of keys and events a match.
  return exec(db, "PRAGMA synchronous=FULL", error);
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
