// The analytics outbox on SQLite: one table, every change its own committed transaction, made on the game's
// thread without ever waiting for a lock held by another program (such a change waits in memory).
//
// Schema, created on first open and checked to the letter at every later one:
//   CREATE TABLE events (sequence INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE,
//                        body TEXT NOT NULL, state TEXT NOT NULL, attempts INTEGER NOT NULL,
//                        last_error TEXT NOT NULL) STRICT
// AUTOINCREMENT keeps sequences from being reused once the table has emptied, so "every event up to the
// last flush" never takes in an event reported after it. state is 'pending' or 'rejected'.
#include "engine/sqlite/sqlite_analytics_outbox.h"

#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <utility>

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

bool lockedOut(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }

class SqliteAnalyticsOutbox final : public AnalyticsOutbox {
 public:
  // `inDataFolder`: a file there, whose every committed change is told (engine/data_commits.h), and which
  // another program may hold locked.
  SqliteAnalyticsOutbox(Db db, Statements statements, bool inDataFolder)
      : db_(std::move(db)), s_(std::move(statements)), inDataFolder_(inDataFolder) {
    // The game's thread never waits for a lock: a write that meets one waits in memory instead (below).
    sqlite::waitForLocks(db_.get(), false);
  }

  ~SqliteAnalyticsOutbox() override {
    if (waiting_.empty()) return;
    // One last try, with the patience a quitting game can spare.
    sqlite::waitForLocks(db_.get(), true);
    retryWaiting();
    if (!waiting_.empty()) {
      Log::debug("Analytics: " + std::to_string(waiting_.size()) +
                 " changes to the outbox could not be saved as the game quit (the file is locked by another "
                 "program); events not saved are lost, and delivered ones may be delivered again");
    }
  }

  std::int64_t add(const std::string& id, const std::string& body) override {
    if (!write({Write::Kind::Add, 0, id, body})) return 0;
    return sqlite3_last_insert_rowid(db_.get());
  }

  std::optional<StoredEvent> nextPending(std::int64_t after, std::int64_t upTo) override {
    retryWaiting();
    // The reporter asks every frame; with nothing to send the answer stands until this outbox writes.
    if (noneBetween_ == std::pair{after, upTo}) return std::nullopt;
    const StatementUse use(s_.nextPending.get());
    sqlite3_bind_int64(s_.nextPending.get(), 1, after);
    sqlite3_bind_int64(s_.nextPending.get(), 2, upTo);
    const int rc = sqlite3_step(s_.nextPending.get());
    if (rc == SQLITE_ROW) return eventOfRow(s_.nextPending.get());
    if (done(rc, "cannot read the outbox") && waiting_.empty()) noneBetween_ = {after, upTo};
    return std::nullopt;
  }

  std::int64_t lastSequence() override {
    retryWaiting();
    const StatementUse use(s_.lastSequence.get());
    const int rc = sqlite3_step(s_.lastSequence.get());
    if (rc == SQLITE_ROW) return sqlite3_column_int64(s_.lastSequence.get(), 0);
    done(rc, "cannot read the outbox");
    return 0;
  }

  void remove(std::int64_t sequence) override { write({Write::Kind::Remove, sequence, "", ""}); }

  void recordFailure(std::int64_t sequence, const std::string& error) override {
    write({Write::Kind::RecordFailure, sequence, "", error});
  }

  void reject(std::int64_t sequence, const std::string& reason) override {
    write({Write::Kind::Reject, sequence, "", reason});
  }

  std::vector<StoredEvent> events() override {
    retryWaiting();
    const StatementUse use(s_.all.get());
    std::vector<StoredEvent> all;
    int rc;
    while ((rc = sqlite3_step(s_.all.get())) == SQLITE_ROW) all.push_back(eventOfRow(s_.all.get()));
    done(rc, "cannot read the outbox");
    return all;
  }

 private:
  // A change to the outbox, kept to be made again when it met a lock held by another program.
  struct Write {
    enum class Kind { Add, Remove, RecordFailure, Reject } kind;
    std::int64_t sequence;  // the event changed (not for Add)
    std::string id;         // the event added
    std::string text;       // its body, or the attempt's reason
  };

  // Makes the change now, after the ones still waiting; true when it is in the file. One that meets a lock
  // waits in memory, in its order, and is made by a later use of the outbox.
  bool write(Write change) {
    noneBetween_.reset();
    retryWaiting();
    if (!waiting_.empty()) {
      waiting_.push_back(std::move(change));
      return false;
    }
    const int rc = run(change);
    if (lockedOut(rc)) {
      failures_.report(rc, "Analytics: the outbox is locked by another program; its changes wait in memory "
                           "and are saved once the lock is let go");
      waiting_.push_back(std::move(change));
      return false;
    }
    return finished(change, rc);
  }

  void retryWaiting() {
    while (!waiting_.empty()) {
      const int rc = run(waiting_.front());
      if (lockedOut(rc)) return;
      finished(waiting_.front(), rc);
      waiting_.pop_front();
    }
  }

  int run(const Write& change) {
    const Statement& statement = change.kind == Write::Kind::Add             ? s_.insert
                                 : change.kind == Write::Kind::Remove        ? s_.remove
                                 : change.kind == Write::Kind::RecordFailure ? s_.recordFailure
                                                                             : s_.reject;
    const StatementUse use(statement.get());
    int rc = SQLITE_OK;
    if (change.kind == Write::Kind::Add) {
      rc = bindText(statement.get(), 1, change.id);
      if (rc == SQLITE_OK) rc = bindText(statement.get(), 2, change.text);
    } else {
      sqlite3_bind_int64(statement.get(), 1, change.sequence);
      if (change.kind != Write::Kind::Remove) rc = bindText(statement.get(), 2, change.text);
    }
    return rc == SQLITE_OK ? sqlite3_step(statement.get()) : rc;
  }

  bool finished(const Write& change, int rc) {
    const char* what = change.kind == Write::Kind::Add      ? "cannot store an event"
                       : change.kind == Write::Kind::Remove ? "cannot remove a delivered event"
                                                            : "cannot record a delivery attempt";
    if (!done(rc, what)) return false;
    if (inDataFolder_) noteDataCommitted();
    return true;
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
  std::deque<Write> waiting_;
  // The range of sequences nextPending last found nothing pending in, with no change of this outbox since
  // and none waiting. Only this game writes its outbox (one copy at a time plays on a data folder).
  std::optional<std::pair<std::int64_t, std::int64_t>> noneBetween_;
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
