// The settings store on SQLite: one small table in settings.db, every write its own committed transaction.
//
// Schema, created on first open:
//   CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID
// A value is an INTEGER (a 32-bit signed int, as the game writes them) or TEXT, and its storage class is its
// type: a STRICT table keeps an ANY value exactly as bound, so the text "7" never turns into the number 7.
// Reading a key as the other type returns the caller's default, as for a missing key.
#include "engine/sqlite/sqlite_settings_store.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "engine/log.h"
#include "engine/null/memory_settings_store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "settings.db";
// The database file and, after its name, SQLite's WAL companions: they belong together and move aside together.
constexpr const char* kDatabaseSuffixes[] = {"", "-wal", "-shm"};
// Milliseconds a statement waits for a lock held by another copy of the game before it gives up.
constexpr int kBusyTimeoutMs = 250;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Leaves a statement ready for its next use, so no read transaction stays open between two reads (an open
// one would keep the WAL from being checkpointed).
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

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

class SqliteSettingsStore final : public SettingsStore {
 public:
  SqliteSettingsStore(Db db, Statement select, Statement upsert)
      : db_(std::move(db)), select_(std::move(select)), upsert_(std::move(upsert)) {}

  int getInt(std::string_view key, int defaultValue) const override {
    const StatementUse use(select_.get());
    if (!find(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_INTEGER) return defaultValue;
    const sqlite3_int64 value = sqlite3_column_int64(select_.get(), 0);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(value);
  }

  std::string getString(std::string_view key, const std::string& defaultValue) const override {
    const StatementUse use(select_.get());
    if (!find(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_TEXT) return defaultValue;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_.get(), 0));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(select_.get(), 0)));
  }

  bool hasKey(std::string_view key) const override {
    const StatementUse use(select_.get());
    return find(key);
  }

  void setInt(std::string_view key, int value) override {
    const StatementUse use(upsert_.get());
    write(key, sqlite3_bind_int(upsert_.get(), 2, value));
  }

  void setString(std::string_view key, const std::string& value) override {
    const StatementUse use(upsert_.get());
    write(key, bindText(upsert_.get(), 2, value));
  }

 private:
  // Steps the select for the key; true when its row is current.
  bool find(std::string_view key) const {
    int rc = bindText(select_.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(select_.get());
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
      failing_ = false;
      return rc == SQLITE_ROW;
    }
    report("cannot read", key);
    return false;
  }

  // Outside an explicit transaction the one statement is its own transaction: committed when step returns.
  void write(std::string_view key, int bindValueResult) {
    int rc = bindValueResult;
    if (rc == SQLITE_OK) rc = bindText(upsert_.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(upsert_.get());
    if (rc == SQLITE_DONE) {
      failing_ = false;
      return;
    }
    report("cannot save", key);
  }

  // One line per run of failures (a full disk, a lock held by another copy of the game), not one per frame.
  void report(const char* what, std::string_view key) const {
    if (failing_) return;
    failing_ = true;
    Log::debug(std::string("Settings: ") + what + " \"" + std::string(key) + "\" (" + sqlite3_errmsg(db_.get()) + ")");
  }

  // Declared first so it is closed last, after its statements are finalised.
  Db db_;
  Statement select_;
  Statement upsert_;
  mutable bool failing_ = false;
};

struct OpenResult {
  std::unique_ptr<SettingsStore> store;
  std::string error;  // why the file could not be used, when store is empty
};

std::string errorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// The first row's first column of a statement that answers in text (a pragma), or nothing on failure.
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

OpenResult tryOpen(const fs::path& file) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);  // SQLite hands back a handle to close even when the open fails
  if (rc != SQLITE_OK) return {nullptr, errorOf(raw)};
  if (sqlite3_db_readonly(raw, "main") == 1) return {nullptr, "the file is read-only"};
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // Until the file has passed its checks, closing the connection must not delete the -wal and -shm files:
  // a damaged database moves aside together with them, as they were.
  int persistWal = 1;
  sqlite3_file_control(raw, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);

  std::string error;
  // A file that is not a database at all fails here too ("file is not a database").
  const auto integrity = firstRow(raw, "PRAGMA integrity_check", error);
  if (!integrity) return {nullptr, error};
  if (*integrity != "ok") return {nullptr, "integrity check: " + *integrity};

  const auto mode = firstRow(raw, "PRAGMA journal_mode=WAL", error);
  if (!mode) return {nullptr, error};
  if (*mode != "wal") return {nullptr, "cannot switch to WAL mode (still " + *mode + ")"};

  // synchronous=FULL syncs the WAL at every commit. With NORMAL a commit returns before that sync, which
  // survives the game being killed but not a power cut or an OS crash: the last level won could vanish.
  // FULL costs about 200-300 µs a write here against 30 µs, and the game writes a handful of keys a match.
  char* message = nullptr;
  for (const char* sql : {"PRAGMA synchronous=FULL", kCreateTable}) {
    if (sqlite3_exec(raw, sql, nullptr, nullptr, &message) != SQLITE_OK) {
      error = message ? message : errorOf(raw);
      sqlite3_free(message);
      return {nullptr, error};
    }
  }

  persistWal = 0;
  sqlite3_file_control(raw, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);

  Statement select;
  Statement upsert;
  if (!prepare(raw, kSelect, select, error) || !prepare(raw, kUpsert, upsert, error)) return {nullptr, error};
  return {std::make_unique<SqliteSettingsStore>(std::move(db), std::move(select), std::move(upsert)), ""};
}

bool present(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

bool databaseFilesExist(const fs::path& file) {
  for (const char* suffix : kDatabaseSuffixes) {
    if (present(file.string() + suffix)) return true;
  }
  return false;
}

// Renames the database and its companion files to <file>.corrupt-<unix time>, keeping them as a pair for
// whoever looks into what went wrong. Returns the database's new name, or nothing with `error` set.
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

std::unique_ptr<SettingsStore> inMemory(const std::string& why) {
  Log::debug("Settings: " + why + "; progress is kept in memory until the game quits");
  return std::make_unique<MemorySettingsStore>();
}

}  // namespace

std::unique_ptr<SettingsStore> openSqliteSettings(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return inMemory("cannot create the data folder " + folder.string() + " (" + ec.message() + ")");

  const fs::path file = folder / kFileName;
  const bool existed = databaseFilesExist(file);
  OpenResult opened = tryOpen(file);
  if (opened.store) return std::move(opened.store);
  if (!existed) return inMemory("cannot create " + file.string() + " (" + opened.error + ")");

  const std::string unusable = file.string() + " could not be used (" + opened.error + ")";
  std::string moveError;
  const auto aside = moveAside(file, moveError);
  if (!aside) return inMemory(unusable + " and cannot be moved aside (" + moveError + ")");

  OpenResult fresh = tryOpen(file);
  if (!fresh.store) {
    return inMemory(unusable + ", was moved to " + aside->string() + ", and a fresh one cannot be created (" +
                    fresh.error + ")");
  }
  Log::debug("Settings: " + unusable + "; moved it to " + aside->string() + " and started a fresh one");
  return std::move(fresh.store);
}

}  // namespace engine
