// The analytics outbox on SQLite: one table, every change its own committed transaction.
//
// Schema, created on first open:
//   CREATE TABLE events (sequence INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE,
//                        body TEXT NOT NULL, state TEXT NOT NULL, attempts INTEGER NOT NULL,
//                        last_error TEXT NOT NULL) STRICT
// AUTOINCREMENT keeps sequences from being reused once the table has emptied, so "every event up to the
// last flush" never takes in an event reported after it. state is 'pending' or 'rejected'.
#include "engine/sqlite/sqlite_analytics_outbox.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "analytics.db";
// The database file and SQLite's WAL companions: they belong together and move aside together.
constexpr const char* kDatabaseSuffixes[] = {"", "-wal", "-shm"};
// Milliseconds a statement waits for a lock held by another copy of the game before it gives up.
constexpr int kBusyTimeoutMs = 250;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS events (sequence INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, "
    "body TEXT NOT NULL, state TEXT NOT NULL DEFAULT 'pending', attempts INTEGER NOT NULL DEFAULT 0, "
    "last_error TEXT NOT NULL DEFAULT '') STRICT";
constexpr const char* kInsert = "INSERT INTO events (id, body) VALUES (?1, ?2)";
constexpr const char* kNextPending =
    "SELECT sequence, id, body, state, attempts, last_error FROM events "
    "WHERE state = 'pending' AND sequence > ?1 AND sequence <= ?2 ORDER BY sequence LIMIT 1";
constexpr const char* kLastSequence = "SELECT coalesce(max(sequence), 0) FROM events";
constexpr const char* kDelete = "DELETE FROM events WHERE sequence = ?1";
constexpr const char* kRecordFailure = "UPDATE events SET attempts = attempts + 1, last_error = ?2 WHERE sequence = ?1";
constexpr const char* kReject =
    "UPDATE events SET state = 'rejected', attempts = attempts + 1, last_error = ?2 WHERE sequence = ?1";
constexpr const char* kAll = "SELECT sequence, id, body, state, attempts, last_error FROM events ORDER BY sequence";

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Leaves a statement ready for its next use, so no read transaction stays open between two uses.
class StatementUse {
 public:
  explicit StatementUse(const Statement& statement) : statement_(statement.get()) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

StoredEvent eventOfRow(sqlite3_stmt* statement) {
  StoredEvent event;
  event.sequence = sqlite3_column_int64(statement, 0);
  event.id = columnText(statement, 1);
  event.body = columnText(statement, 2);
  event.state = columnText(statement, 3) == "rejected" ? EventState::Rejected : EventState::Pending;
  event.attempts = sqlite3_column_int(statement, 4);
  event.lastError = columnText(statement, 5);
  return event;
}

struct Statements {
  Statement insert, nextPending, lastSequence, remove, recordFailure, reject, all;
};

class SqliteAnalyticsOutbox final : public AnalyticsOutbox {
 public:
  SqliteAnalyticsOutbox(Db db, Statements statements) : db_(std::move(db)), s_(std::move(statements)) {}

  std::int64_t add(const std::string& id, const std::string& body) override {
    const StatementUse use(s_.insert);
    int rc = bindText(s_.insert, 1, id);
    if (rc == SQLITE_OK) rc = bindText(s_.insert, 2, body);
    if (!done(rc == SQLITE_OK ? sqlite3_step(s_.insert.get()) : rc, "cannot store an event")) return 0;
    return sqlite3_last_insert_rowid(db_.get());
  }

  std::optional<StoredEvent> nextPending(std::int64_t after, std::int64_t upTo) override {
    const StatementUse use(s_.nextPending);
    sqlite3_bind_int64(s_.nextPending.get(), 1, after);
    sqlite3_bind_int64(s_.nextPending.get(), 2, upTo);
    const int rc = sqlite3_step(s_.nextPending.get());
    if (rc == SQLITE_ROW) {
      failing_ = false;
      return eventOfRow(s_.nextPending.get());
    }
    done(rc, "cannot read the outbox");
    return std::nullopt;
  }

  std::int64_t lastSequence() override {
    const StatementUse use(s_.lastSequence);
    const int rc = sqlite3_step(s_.lastSequence.get());
    if (rc == SQLITE_ROW) {
      failing_ = false;
      return sqlite3_column_int64(s_.lastSequence.get(), 0);
    }
    done(rc, "cannot read the outbox");
    return 0;
  }

  void remove(std::int64_t sequence) override {
    const StatementUse use(s_.remove);
    sqlite3_bind_int64(s_.remove.get(), 1, sequence);
    done(sqlite3_step(s_.remove.get()), "cannot remove a delivered event");
  }

  void recordFailure(std::int64_t sequence, const std::string& error) override {
    update(s_.recordFailure, sequence, error);
  }

  void reject(std::int64_t sequence, const std::string& reason) override { update(s_.reject, sequence, reason); }

  std::vector<StoredEvent> events() override {
    const StatementUse use(s_.all);
    std::vector<StoredEvent> all;
    int rc;
    while ((rc = sqlite3_step(s_.all.get())) == SQLITE_ROW) all.push_back(eventOfRow(s_.all.get()));
    done(rc, "cannot read the outbox");
    return all;
  }

 private:
  static int bindText(const Statement& statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }

  void update(const Statement& statement, std::int64_t sequence, const std::string& text) {
    const StatementUse use(statement);
    sqlite3_bind_int64(statement.get(), 1, sequence);
    const int rc = bindText(statement, 2, text);
    done(rc == SQLITE_OK ? sqlite3_step(statement.get()) : rc, "cannot record a delivery attempt");
  }

  // True when the statement ran to its end. Failures (a full disk, a lock held by another copy of the
  // game) are logged once per run of them, not once per event.
  bool done(int rc, const char* what) {
    if (rc == SQLITE_DONE) {
      failing_ = false;
      return true;
    }
    if (!failing_) Log::debug(std::string("Analytics: ") + what + " (" + sqlite3_errmsg(db_.get()) + ")");
    failing_ = true;
    return false;
  }

  // Declared first so it is closed last, after its statements are finalised.
  Db db_;
  Statements s_;
  bool failing_ = false;
};

struct OpenResult {
  std::unique_ptr<AnalyticsOutbox> outbox;
  std::string error;  // why the database could not be used, when outbox is empty
};

std::string errorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// The first row's first column of a pragma that answers in text, or nothing on failure.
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

// `file` is a path, or ":memory:" for a database that lives only as long as the outbox.
OpenResult tryOpen(const std::string& file, bool inMemory) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);  // SQLite hands back a handle to close even when the open fails
  if (rc != SQLITE_OK) return {nullptr, errorOf(raw)};
  std::string error;
  if (!inMemory) {
    if (sqlite3_db_readonly(raw, "main") == 1) return {nullptr, "the file is read-only"};
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file has passed its checks, closing must not delete the -wal and -shm files: a damaged
    // database moves aside together with them, as they were.
    int persistWal = 1;
    sqlite3_file_control(raw, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    // A file that is not a database at all fails here too ("file is not a database").
    const auto integrity = firstRow(raw, "PRAGMA integrity_check", error);
    if (!integrity) return {nullptr, error};
    if (*integrity != "ok") return {nullptr, "integrity check: " + *integrity};
    const auto mode = firstRow(raw, "PRAGMA journal_mode=WAL", error);
    if (!mode) return {nullptr, error};
    if (*mode != "wal") return {nullptr, "cannot switch to WAL mode (still " + *mode + ")"};
    // An event acknowledged to the game survives a power cut, as a won level does in the settings; two
    // commits of a few hundred microseconds per event, a handful of events per match.
    if (!exec(raw, "PRAGMA synchronous=FULL", error)) return {nullptr, error};
    persistWal = 0;
    sqlite3_file_control(raw, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
  }
  if (!exec(raw, kCreateTable, error)) return {nullptr, error};

  Statements s;
  for (auto [sql, statement] :
       {std::pair{kInsert, &s.insert}, std::pair{kNextPending, &s.nextPending},
        std::pair{kLastSequence, &s.lastSequence}, std::pair{kDelete, &s.remove},
        std::pair{kRecordFailure, &s.recordFailure}, std::pair{kReject, &s.reject}, std::pair{kAll, &s.all}}) {
    if (!prepare(raw, sql, *statement, error)) return {nullptr, error};
  }
  return {std::make_unique<SqliteAnalyticsOutbox>(std::move(db), std::move(s)), ""};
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

// Renames the database and its companions to <file>.corrupt-<unix time>, kept for whoever looks into what
// went wrong. Returns the database's new name, or nothing with `error` set.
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

std::unique_ptr<AnalyticsOutbox> inMemory(const std::string& why) {
  Log::debug("Analytics: " + why + "; events wait in memory until the game quits");
  return openMemoryAnalyticsOutbox();
}

}  // namespace

std::unique_ptr<AnalyticsOutbox> openMemoryAnalyticsOutbox() {
  OpenResult opened = tryOpen(":memory:", true);
  if (!opened.outbox) {
    // Only a broken SQLite or no memory at all gets here; the game cannot report without an outbox.
    Log::debug("Analytics: cannot open an in-memory outbox (" + opened.error + ")");
    std::abort();
  }
  return std::move(opened.outbox);
}

std::unique_ptr<AnalyticsOutbox> openSqliteAnalyticsOutbox(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return inMemory("cannot create the data folder " + folder.string() + " (" + ec.message() + ")");

  const fs::path file = folder / kFileName;
  const bool existed = databaseFilesExist(file);
  OpenResult opened = tryOpen(file.string(), false);
  if (opened.outbox) return std::move(opened.outbox);
  if (!existed) return inMemory("cannot create " + file.string() + " (" + opened.error + ")");

  const std::string unusable = file.string() + " could not be used (" + opened.error + ")";
  std::string moveError;
  const auto aside = moveAside(file, moveError);
  if (!aside) return inMemory(unusable + " and cannot be moved aside (" + moveError + ")");

  OpenResult fresh = tryOpen(file.string(), false);
  if (!fresh.outbox) {
    return inMemory(unusable + ", was moved to " + aside->string() + ", and a fresh one cannot be created (" +
                    fresh.error + ")");
  }
  Log::debug("Analytics: " + unusable + "; moved it to " + aside->string() + " and started a fresh one");
  return std::move(fresh.outbox);
}

}  // namespace engine
