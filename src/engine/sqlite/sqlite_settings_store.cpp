// The settings store on SQLite: one small table in settings.db, every write its own committed transaction.
//
// Schema, created on first open and checked to the letter at every later one:
//   CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID
// A value is an INTEGER (a 32-bit signed int, as the game writes them) or TEXT, and its storage class is its
// type: a STRICT table keeps an ANY value exactly as bound, so the text "7" never turns into the number 7.
// Reading a key as the other type returns the caller's default, as for a missing key.
//
// A write that cannot be committed (a read-only file, a full disk, a lock held by another program) is kept in
// memory: the game reads back what it wrote, so a level won still counts in this run, and every later write
// tries to commit it again. Each cause of failure is logged once.
#include "engine/sqlite/sqlite_settings_store.h"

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
constexpr const char* kSelect = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kList = "SELECT key, value FROM settings ORDER BY key";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

using Value = std::variant<int, std::string>;

class SqliteSettingsStore final : public SettingsStore {
 public:
  SqliteSettingsStore(Db db, Statement select, Statement upsert, Statement list)
      : db_(std::move(db)), select_(std::move(select)), upsert_(std::move(upsert)), list_(std::move(list)) {}

  // For a file that can only be read: the line that says so at opening stands for every write refused later.
  void toldReadOnly() { failures_.told(SQLITE_READONLY); }

  int getInt(std::string_view key, int defaultValue) const override {
    if (const auto kept = unsaved_.find(key); kept != unsaved_.end()) {
      const int* value = std::get_if<int>(&kept->second);
      return value ? *value : defaultValue;
    }
    const int* value = std::get_if<int>(&held(key));
    return value ? *value : defaultValue;
  }

  std::string getString(std::string_view key, const std::string& defaultValue) const override {
    if (const auto kept = unsaved_.find(key); kept != unsaved_.end()) {
      const std::string* value = std::get_if<std::string>(&kept->second);
      return value ? *value : defaultValue;
    }
    const std::string* value = std::get_if<std::string>(&held(key));
    return value ? *value : defaultValue;
  }

  bool hasKey(std::string_view key) const override {
    if (unsaved_.find(key) != unsaved_.end()) return true;
    return !std::holds_alternative<Absent>(held(key));
  }

  void setInt(std::string_view key, int value) override { save(key, value); }

  void setString(std::string_view key, const std::string& value) override { save(key, value); }

  std::vector<SettingsEntry> entries() const override {
    // What the file holds, with the values it has not taken yet over it, as the reads see them.
    std::map<std::string, Value, std::less<>> seen;
    {
      const StatementUse use(list_.get());
      int rc = SQLITE_ROW;
      std::string last;
      while ((rc = sqlite3_step(list_.get())) == SQLITE_ROW) {
        last = textColumn(list_.get(), 0).value_or("");
        // A value no read of the game can see (a number beyond 32 bits, written by another program) is left
        // out, as the reads leave it out.
        if (const auto number = intColumn(list_.get(), 1)) {
          seen.insert_or_assign(last, *number);
        } else if (auto text = textColumn(list_.get(), 1)) {
          seen.insert_or_assign(last, std::move(*text));
        }
      }
      if (rc != SQLITE_DONE) report("cannot list the keys after", last, rc);
    }
    for (const auto& [key, value] : unsaved_) seen.insert_or_assign(key, value);
    std::vector<SettingsEntry> listed;
    for (const auto& [key, value] : seen) listed.push_back({key, value});
    return listed;
  }

 private:
  // The column as the game's int, when it holds a 32-bit integer.
  static std::optional<int> intColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 value = sqlite3_column_int64(statement, column);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
  }

  static std::optional<std::string> textColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
  }

  // A key's value as the file holds it. Absent also stands for a row whose value no read can take (an integer
  // beyond 32 bits), which the reads answer with their default as for a missing key.
  struct Absent {};
  using Held = std::variant<Absent, int, std::string>;

  // The game reads some keys every frame, and each read of the file costs a transaction with its locks. This
  // store is the file's only writer while the game runs (the data folder's lock keeps other copies out), so
  // what it read or committed once still holds. A read that failed is asked again the next time.
  const Held& held(std::string_view key) const {
    if (const auto known = held_.find(key); known != held_.end()) return known->second;
    const StatementUse use(select_.get());
    bool failed = false;
    Held value = Absent{};
    if (find(key, failed)) {
      if (auto number = intColumn(select_.get(), 0)) {
        value = *number;
      } else if (auto text = textColumn(select_.get(), 0)) {
        value = std::move(*text);
      }
    }
    if (failed) {
      unheld_ = std::move(value);
      return unheld_;
    }
    return held_.insert_or_assign(std::string(key), std::move(value)).first->second;
  }

  // Steps the select for the key; true when its row is current.
  bool find(std::string_view key, bool& failed) const {
    int rc = bindText(select_.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(select_.get());
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc == SQLITE_ROW;
    report("cannot read", key, rc);
    failed = true;
    return false;
  }

  // The value waits in memory until it is committed, together with any earlier ones still waiting.
  void save(std::string_view key, Value value) {
    unsaved_.insert_or_assign(std::string(key), std::move(value));
    for (auto kept = unsaved_.begin(); kept != unsaved_.end();) {
      const int rc = commit(kept->first, kept->second);
      if (rc != SQLITE_DONE) {
        report("cannot save", kept->first, rc);
        return;
      }
      held_.insert_or_assign(kept->first, std::visit([](const auto& saved) { return Held{saved}; }, kept->second));
      kept = unsaved_.erase(kept);
      noteDataCommitted();
    }
  }

  // Outside an explicit transaction the one statement is its own transaction: committed when step returns.
  int commit(std::string_view key, const Value& value) {
    const StatementUse use(upsert_.get());
    int rc = bindText(upsert_.get(), 1, key);
    if (rc == SQLITE_OK) {
      rc = std::holds_alternative<int>(value) ? sqlite3_bind_int(upsert_.get(), 2, std::get<int>(value))
                                              : bindText(upsert_.get(), 2, std::get<std::string>(value));
    }
    return rc == SQLITE_OK ? sqlite3_step(upsert_.get()) : rc;
  }

  void report(const char* what, std::string_view key, int rc) const {
    failures_.report(rc, std::string("Settings: ") + what + " \"" + std::string(key) + "\" (" + sqlite3_errstr(rc) +
                             "); the game goes on with what it has in memory");
  }

  // Declared first so it is closed last, after its statements are finalised.
  Db db_;
  Statement select_;
  Statement upsert_;
  Statement list_;
  // Values written in this run that the file has not taken yet, by key.
  std::map<std::string, Value, std::less<>> unsaved_;
  // What the file holds, as far as this store has read or committed it.
  mutable std::map<std::string, Held, std::less<>> held_;
  mutable Held unheld_;  // the answer of a read that failed
  mutable sqlite::FailureLog failures_;
};

std::unique_ptr<SettingsStore> tryOpen(const std::filesystem::path& file, Problem& problem) {
  Db db = sqlite::open(file.string(), problem);
  if (!db || !sqlite::checkForUse(db.get(), problem) ||
      !sqlite::ensureTable(db.get(), kTable, kTableDefinition, problem)) {
    return nullptr;
  }
  sqlite::releaseWalFiles(db.get());

  Statement select;
  Statement upsert;
  Statement list;
  if (!sqlite::prepare(db.get(), kSelect, select, problem) || !sqlite::prepare(db.get(), kUpsert, upsert, problem) ||
      !sqlite::prepare(db.get(), kList, list, problem)) {
    return nullptr;
  }
  const bool readOnly = sqlite::readOnly(db.get());
  auto store =
      std::make_unique<SqliteSettingsStore>(std::move(db), std::move(select), std::move(upsert), std::move(list));
  if (readOnly) {
    Log::debug("Settings: " + file.string() +
               " can be read but not written; progress made in this run is kept in memory until the game quits");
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
