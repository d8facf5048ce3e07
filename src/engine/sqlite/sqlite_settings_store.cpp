// The settings store on SQLite: one small table in settings.db, read whole at opening and written key by key.
//
// Schema, created on first open and checked to the letter at every later one:
//   CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID
// The game writes a value as an INTEGER (a 32-bit signed int) or TEXT, and a STRICT table keeps an ANY value
// exactly as bound, so the text "7" the game wrote never turns into the number 7. A value another program left
// is read as far as it can be: an integer beyond 32 bits as the nearest bound, a REAL as its whole part (7.5 reads
// 7), text as text or, read as a number, as the number it spells (numberOfText); a BLOB reads as absent.
//
// A value the game writes over is kept when no read of the written type could take it (a blob, or text that
// spells no number under a number): the same transaction copies it to the table
//   CREATE TABLE unreadable (key TEXT NOT NULL, value ANY NOT NULL, replaced INTEGER NOT NULL) STRICT
// with the unix time it was written over, made the first time it is needed, and one line says so. The settings
// table keeps only the game's keys, so the state a replay checks is not changed by it.
//
// Reads never touch the file: the table is read once when the store opens, and every write is kept beside it, as
// this store is the file's only writer while the game runs (the data folder's lock keeps other copies out). So the
// game reads back what it wrote at once, whether the file has taken it yet or not.
//
// Writes never wait for the file on a frame. Each is committed at once when the file is free; one that meets a
// lock held by another program (a backup, a viewer of the file) waits in memory with every later one, and all
// that wait are committed together, in one transaction, at the first frame the file takes them (commitWaiting,
// called once a frame). A full disk is tried again the same way. What still waits when the game quits is tried
// once more, waiting a moment for the lock; what even that cannot commit is lost with the run, and told. Every
// commit of the store is made in commitTogether.
#include "engine/sqlite/sqlite_settings_store.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/data_commits.h"
#include "engine/log.h"
#include "engine/null/memory_settings_store.h"
#include "engine/sqlite/sqlite_database.h"

namespace engine {
namespace {

using sqlite::bindText;
using sqlite::Db;
using sqlite::Problem;
using sqlite::Statement;
using sqlite::StatementUse;

constexpr const char* kFileName = "settings.db";

constexpr const char* kTable = "settings";
constexpr const char* kTableDefinition = "(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";
constexpr const char* kList = "SELECT key, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kUnreadableTable =
    "CREATE TABLE IF NOT EXISTS unreadable (key TEXT NOT NULL, value ANY NOT NULL, replaced INTEGER NOT NULL) STRICT";
constexpr const char* kKeepAside =
    "INSERT INTO unreadable (key, value, replaced) SELECT key, value, ?2 FROM settings WHERE key = ?1";

// Tries to commit (one a frame, and one at each write) that writes may meet a lock held by another program before
// the log says so: a quarter of a second at 60 frames a second, what a statement used to wait for a lock in the
// frame. A lock held for a moment (a backup passing by) is waited out without a line.
constexpr int kTriesBeforeALockIsTold = 15;

using Value = std::variant<int, std::string>;

using Values = std::map<std::string, Value, std::less<>>;

// A value the file holds that the game did not write, where a read of one type or both cannot take it.
struct Foreign {
  bool readsAsInt;   // false: text that spells no number, or a blob
  bool readsAsText;  // false: a blob
  std::string what;  // for the log: "text of 5 bytes", "a blob of 4 bytes"
};
using Foreigns = std::map<std::string, Foreign, std::less<>>;

int nearestInt(sqlite3_int64 value) {
  return static_cast<int>(
      std::clamp<sqlite3_int64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The whole part of a REAL; beyond 32 bits the nearest bound. (SQLite stores no NaN: it would be NULL.)
int nearestInt(double value) {
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

std::string bytesOf(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// The whole table as the reads see it, and what of it they cannot take.
bool readTable(sqlite3* db, Values& values, Foreigns& foreigns, Problem& problem) {
  Statement list;
  if (!sqlite::prepare(db, kList, list, problem)) return false;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(list.get())) == SQLITE_ROW) {
    std::string key = bytesOf(list.get(), 0);
    switch (sqlite3_column_type(list.get(), 1)) {
      case SQLITE_INTEGER:
        values.insert_or_assign(std::move(key), nearestInt(sqlite3_column_int64(list.get(), 1)));
        break;
      case SQLITE_FLOAT:
        values.insert_or_assign(std::move(key), nearestInt(sqlite3_column_double(list.get(), 1)));
        break;
      case SQLITE_TEXT: {
        std::string text = bytesOf(list.get(), 1);
        if (!numberOfText(text)) {
          foreigns.insert_or_assign(key, Foreign{false, true, "text of " + std::to_string(text.size()) + " bytes"});
        }
        values.insert_or_assign(std::move(key), std::move(text));
        break;
      }
      default:
        foreigns.insert_or_assign(
            std::move(key),
            Foreign{false, false, "a blob of " + std::to_string(bytesOf(list.get(), 1).size()) + " bytes"});
    }
  }
  if (rc == SQLITE_DONE) return true;
  problem = sqlite::problemOf(db);
  return false;
}

struct Statements {
  Statement begin, upsert, commit, rollback;
};

class SqliteSettingsStore final : public SettingsStore {
 public:
  SqliteSettingsStore(Db db, Statements statements, Values values, Foreigns foreigns)
      : db_(std::move(db)), s_(std::move(statements)), values_(std::move(values)), foreigns_(std::move(foreigns)) {
    sqlite::waitForLocks(db_.get(), false);
  }

  ~SqliteSettingsStore() override {
    if (waiting_.empty()) return;
    // Quitting is no frame: a lock that is let go within a moment is waited for.
    sqlite::waitForLocks(db_.get(), true);
    const int rc = commitTogether();
    if (rc == SQLITE_DONE) return;
    Log::debug("Settings: " + std::to_string(waiting_.size()) + " change(s) of this run, \"" + waiting_.front().key +
               "\" first, cannot be saved as the game quits (" + sqlite3_errstr(rc) + "); they are lost");
  }

  // For a file that can only be read: the line that says so at opening stands for every write, which is only
  // kept in memory.
  void toldReadOnly() {
    readOnly_ = true;
    failures_.told(SQLITE_READONLY);
  }

  int getInt(std::string_view key, int defaultValue) const override {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (const int* value = std::get_if<int>(&found->second)) return *value;
    return numberOfText(std::get<std::string>(found->second)).value_or(defaultValue);
  }

  std::string getString(std::string_view key, const std::string& defaultValue) const override {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (const std::string* value = std::get_if<std::string>(&found->second)) return *value;
    return std::to_string(std::get<int>(found->second));
  }

  bool hasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }

  void setInt(std::string_view key, int value) override { save(key, value); }

  void setString(std::string_view key, const std::string& value) override { save(key, value); }

  std::vector<SettingsEntry> entries() const override {
    std::vector<SettingsEntry> listed;
    for (const auto& [key, value] : values_) listed.push_back({key, value});
    return listed;
  }

  void commitWaiting() override {
    if (waiting_.empty()) return;
    const int rc = commitTogether();
    if (rc == SQLITE_DONE) {
      waiting_.clear();
      triesLocked_ = 0;
      return;
    }
    const bool locked = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
    triesLocked_ = locked ? triesLocked_ + 1 : 0;
    if (!locked || triesLocked_ >= kTriesBeforeALockIsTold) {
      failures_.report(rc, "Settings: cannot save \"" + waiting_.front().key + "\" (" + sqlite3_errstr(rc) +
                               "); the game goes on with what it has in memory and saves it once the file takes it");
    }
  }

 private:
  struct Write {
    std::string key;
    Value value;
    // What the file holds under the key that no read of the value's type could take, kept aside before the
    // write: "text of 5 bytes", or empty.
    std::string keepsAside;
  };

  // The value reads back at once, and waits to be committed with every write still waiting (a later write of a
  // key takes the place of an earlier one: they are committed together).
  void save(std::string_view key, Value value) {
    Write write{std::string(key), value, ""};
    if (const auto foreign = foreigns_.find(key); foreign != foreigns_.end()) {
      // Once written, the key holds the game's own value.
      const bool readable =
          std::holds_alternative<int>(value) ? foreign->second.readsAsInt : foreign->second.readsAsText;
      if (!readable) write.keepsAside = foreign->second.what;
      foreigns_.erase(foreign);
    }
    values_.insert_or_assign(write.key, std::move(value));
    if (readOnly_) return;
    std::erase_if(waiting_, [&](const Write& earlier) {
      if (earlier.key != key) return false;
      if (write.keepsAside.empty()) write.keepsAside = earlier.keepsAside;
      return true;
    });
    waiting_.push_back(std::move(write));
    commitWaiting();
  }

  // Commits the waiting writes in one transaction, in their order: the file takes all of them or none.
  // SQLITE_DONE, or why not.
  int commitTogether() {
    int rc = step(s_.begin);
    for (auto write = waiting_.begin(); rc == SQLITE_DONE && write != waiting_.end(); ++write) {
      if (!write->keepsAside.empty()) rc = keepAside(write->key);
      if (rc == SQLITE_DONE) rc = upsert(write->key, write->value);
    }
    if (rc == SQLITE_DONE) rc = step(s_.commit);
    // A commit refused (a lock, a full disk) leaves the transaction open: it is undone, to be tried again whole.
    if (rc != SQLITE_DONE && sqlite3_get_autocommit(db_.get()) == 0) step(s_.rollback);
    if (rc != SQLITE_DONE) return rc;
    noteDataCommitted();
    for (const Write& write : waiting_) {
      if (write.keepsAside.empty()) continue;
      Log::debug("Settings: \"" + write.key + "\" held " + write.keepsAside + " that the game cannot read as " +
                 (std::holds_alternative<int>(write.value) ? "a number" : "text") +
                 "; it is kept in the table unreadable of " + sqlite3_db_filename(db_.get(), "main") +
                 " and the game's value is written in its place");
    }
    return rc;
  }

  // Copies the key's value as the file holds it to the table unreadable, made the first time. SQLITE_DONE, or why
  // not.
  int keepAside(const std::string& key) {
    Problem problem;
    Statement keep;
    if (!sqlite::exec(db_.get(), kUnreadableTable, problem) || !sqlite::prepare(db_.get(), kKeepAside, keep, problem)) {
      return problem.code;
    }
    int rc = bindText(keep.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(keep.get(), 2, static_cast<sqlite3_int64>(std::time(nullptr)));
    return rc == SQLITE_OK ? sqlite3_step(keep.get()) : rc;
  }

  static int step(const Statement& statement) {
    const StatementUse use(statement.get());
    return sqlite3_step(statement.get());
  }

  int upsert(std::string_view key, const Value& value) {
    const StatementUse use(s_.upsert.get());
    int rc = bindText(s_.upsert.get(), 1, key);
    if (rc == SQLITE_OK) {
      rc = std::holds_alternative<int>(value) ? sqlite3_bind_int(s_.upsert.get(), 2, std::get<int>(value))
                                              : bindText(s_.upsert.get(), 2, std::get<std::string>(value));
    }
    return rc == SQLITE_OK ? sqlite3_step(s_.upsert.get()) : rc;
  }

  // Declared first so it is closed last, after its statements are finalised.
  Db db_;
  Statements s_;
  // Every key as the reads see it: the file's table as read at opening, with every write of this run over it.
  Values values_;
  // The keys whose value in the file some read cannot take, until the game writes them.
  Foreigns foreigns_;
  // Writes the file has not taken yet, in the order they were made, each key once.
  std::vector<Write> waiting_;
  bool readOnly_ = false;
  int triesLocked_ = 0;  // tries in a row at which the waiting writes met a lock
  sqlite::FailureLog failures_;
};

std::unique_ptr<SettingsStore> tryOpen(const std::filesystem::path& file, Problem& problem) {
  Db db = sqlite::openForUse(file.string(), problem);
  if (!db || !sqlite::ensureTable(db.get(), kTable, kTableDefinition, problem)) return nullptr;
  sqlite::releaseWalFiles(db.get());

  Values values;
  Foreigns foreigns;
  Statements s;
  if (!readTable(db.get(), values, foreigns, problem) ||
      !sqlite::prepare(db.get(), "BEGIN IMMEDIATE", s.begin, problem) ||
      !sqlite::prepare(db.get(), kUpsert, s.upsert, problem) ||
      !sqlite::prepare(db.get(), "COMMIT", s.commit, problem) ||
      !sqlite::prepare(db.get(), "ROLLBACK", s.rollback, problem)) {
    return nullptr;
  }
  const bool readOnly = sqlite::readOnly(db.get());
  // A run killed on these files left changes in the WAL, which cannot be read without its index beside it.
  const std::string wal = file.string() + "-wal";
  std::error_code ec;
  const bool walUnread = sqlite::immutable(db.get()) && std::filesystem::file_size(wal, ec) > 0 && !ec;
  auto store =
      std::make_unique<SqliteSettingsStore>(std::move(db), std::move(s), std::move(values), std::move(foreigns));
  if (readOnly) {
    Log::debug(
        "Settings: " + file.string() + " can be read but not written" +
        (walUnread ? " (and is read without the last changes in " + wal + ", which need a file made beside it)" : "") +
        "; progress made in this run is kept in memory until the game quits");
    store->toldReadOnly();
  }
  return store;
}

std::unique_ptr<SettingsStore> inMemory(const std::string& why) {
  Log::debug("Settings: " + why + "; progress is kept in memory until the game quits");
  return std::make_unique<MemorySettingsStore>();
}

}  // namespace

std::unique_ptr<SettingsStore> openSqliteSettings(const std::filesystem::path& folder) {
  return sqlite::openReplacingDamaged<SettingsStore>(folder, kFileName, "Settings: ", tryOpen, inMemory);
}

}  // namespace engine
