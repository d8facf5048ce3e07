// The analytics outbox on SQLite: one table, every change its own committed transaction.
//
// Schema, created on first open and checked to the letter at every later one:
//   CREATE TABLE events (sequence INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE,
//                        body TEXT NOT NULL, state TEXT NOT NULL, attempts INTEGER NOT NULL,
//                        last_error TEXT NOT NULL) STRICT
// AUTOINCREMENT keeps sequences from being reused once the table has emptied, so "every event up to the
// last flush" never takes in an event reported after it. state is 'pending' or 'rejected'.
#include "engine/sqlite/sqlite_analytics_outbox.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/data_commits.h"
#include "engine/log.h"
#include "engine/sqlite/sqlite_database.h"

namespace engine {
namespace {

using sqlite::bindText;
using sqlite::Db;
using sqlite::Problem;
using sqlite::Statement;
using sqlite::StatementUse;

constexpr const char* kFileName = "analytics.db";

constexpr const char* kTable = "events";
constexpr const char* kTableDefinition =
    "(sequence INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, "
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
  // `inDataFolder`: a file there, whose every committed change is told (engine/data_commits.h).
  SqliteAnalyticsOutbox(Db db, Statements statements, bool inDataFolder)
      : db_(std::move(db)), s_(std::move(statements)), inDataFolder_(inDataFolder) {}

  std::int64_t add(const std::string& id, const std::string& body) override {
    const StatementUse use(s_.insert.get());
    int rc = bindText(s_.insert.get(), 1, id);
    if (rc == SQLITE_OK) rc = bindText(s_.insert.get(), 2, body);
    if (!done(rc == SQLITE_OK ? sqlite3_step(s_.insert.get()) : rc, "cannot store an event")) return 0;
    committed();
    return sqlite3_last_insert_rowid(db_.get());
  }

  std::optional<StoredEvent> nextPending(std::int64_t after, std::int64_t upTo) override {
    const StatementUse use(s_.nextPending.get());
    sqlite3_bind_int64(s_.nextPending.get(), 1, after);
    sqlite3_bind_int64(s_.nextPending.get(), 2, upTo);
    const int rc = sqlite3_step(s_.nextPending.get());
    if (rc == SQLITE_ROW) return eventOfRow(s_.nextPending.get());
    done(rc, "cannot read the outbox");
    return std::nullopt;
  }

  std::int64_t lastSequence() override {
    const StatementUse use(s_.lastSequence.get());
    const int rc = sqlite3_step(s_.lastSequence.get());
    if (rc == SQLITE_ROW) return sqlite3_column_int64(s_.lastSequence.get(), 0);
    done(rc, "cannot read the outbox");
    return 0;
  }

  void remove(std::int64_t sequence) override {
    const StatementUse use(s_.remove.get());
    sqlite3_bind_int64(s_.remove.get(), 1, sequence);
    if (done(sqlite3_step(s_.remove.get()), "cannot remove a delivered event")) committed();
  }

  void recordFailure(std::int64_t sequence, const std::string& error) override {
    update(s_.recordFailure, sequence, error);
  }

  void reject(std::int64_t sequence, const std::string& reason) override { update(s_.reject, sequence, reason); }

  std::vector<StoredEvent> events() override {
    const StatementUse use(s_.all.get());
    std::vector<StoredEvent> all;
    int rc;
    while ((rc = sqlite3_step(s_.all.get())) == SQLITE_ROW) all.push_back(eventOfRow(s_.all.get()));
    done(rc, "cannot read the outbox");
    return all;
  }

 private:
  void committed() const {
    if (inDataFolder_) noteDataCommitted();
  }

  void update(const Statement& statement, std::int64_t sequence, const std::string& text) {
    const StatementUse use(statement.get());
    sqlite3_bind_int64(statement.get(), 1, sequence);
    const int rc = bindText(statement.get(), 2, text);
    if (done(rc == SQLITE_OK ? sqlite3_step(statement.get()) : rc, "cannot record a delivery attempt")) committed();
  }

  // True when the statement ran to its end. Failures (a full disk, a lock held by another program) are
  // logged once per cause, not once per event.
  bool done(int rc, const char* what) {
    if (rc == SQLITE_DONE) return true;
    failures_.report(rc, std::string("Analytics: ") + what + " (" + sqlite3_errstr(rc) + ")");
    return false;
  }

  // Declared first so it is closed last, after its statements are finalised.
  Db db_;
  Statements s_;
  bool inDataFolder_;
  sqlite::FailureLog failures_;
};

// `file` is a path, or ":memory:" for a database that lives only as long as the outbox.
std::unique_ptr<AnalyticsOutbox> tryOpen(const std::string& file, bool inMemory, Problem& problem) {
  Db db = inMemory ? sqlite::open(file, problem) : sqlite::openForUse(file, problem);
  if (!db) return nullptr;
  if (!inMemory) {
    // Delivered events must leave the outbox, or every start would send them again: a file that cannot be
    // written is left for a start that can.
    if (sqlite::readOnly(db.get())) {
      problem = {SQLITE_READONLY, "the file can be read but not written"};
      return nullptr;
    }
  }
  if (!sqlite::ensureTable(db.get(), kTable, kTableDefinition, problem)) return nullptr;
  if (!inMemory) sqlite::releaseWalFiles(db.get());

  Statements s;
  for (auto [sql, statement] :
       {std::pair{kInsert, &s.insert}, std::pair{kNextPending, &s.nextPending},
        std::pair{kLastSequence, &s.lastSequence}, std::pair{kDelete, &s.remove},
        std::pair{kRecordFailure, &s.recordFailure}, std::pair{kReject, &s.reject}, std::pair{kAll, &s.all}}) {
    if (!sqlite::prepare(db.get(), sql, *statement, problem)) return nullptr;
  }
  return std::make_unique<SqliteAnalyticsOutbox>(std::move(db), std::move(s), !inMemory);
}

std::unique_ptr<AnalyticsOutbox> inMemory(const std::string& why) {
  Log::debug("Analytics: " + why + "; events wait in memory until the game quits");
  return openMemoryAnalyticsOutbox();
}

}  // namespace

std::unique_ptr<AnalyticsOutbox> openMemoryAnalyticsOutbox() {
  Problem problem;
  std::unique_ptr<AnalyticsOutbox> outbox = tryOpen(":memory:", true, problem);
  if (!outbox) {
    // Only a broken SQLite or no memory at all gets here; the game cannot report without an outbox.
    Log::debug("Analytics: cannot open an in-memory outbox (" + problem.text + ")");
    std::abort();
  }
  return outbox;
}

std::unique_ptr<AnalyticsOutbox> openSqliteAnalyticsOutbox(const std::filesystem::path& folder) {
  const auto onDisk = [](const std::filesystem::path& file, Problem& problem) {
    return tryOpen(file.string(), false, problem);
  };
  return sqlite::openReplacingDamaged<AnalyticsOutbox>(folder, kFileName, "Analytics: ", onDisk, inMemory);
}

}  // namespace engine
