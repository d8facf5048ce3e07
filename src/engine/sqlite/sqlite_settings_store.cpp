// The settings store on SQLite: one small table in settings.db, every write its own committed transaction.
//
// Schema, created on first open:
//   CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID
// A value is an INTEGER (a 32-bit signed int, as the game writes them) or TEXT, and its storage class is its
// type: a STRICT table keeps an ANY value exactly as bound, so the text "7" never turns into the number 7.
// Reading a key as the other type returns the caller's default, as for a missing key.
#include "engine/sqlite/sqlite_settings_store.h"

#include <limits>
#include <string>

#include "engine/log.h"
#include "engine/null/memory_settings_store.h"
#include "engine/sqlite/sqlite_database.h"

namespace engine {
namespace {

using sqlite::bindText;
using sqlite::Db;
using sqlite::Statement;
using sqlite::StatementUse;

constexpr const char* kFileName = "settings.db";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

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

std::unique_ptr<SettingsStore> tryOpen(const std::filesystem::path& file, std::string& error) {
  Db db = sqlite::open(file.string(), error);
  if (!db || !sqlite::checkForUse(db.get(), error) || !sqlite::exec(db.get(), kCreateTable, error)) return nullptr;
  sqlite::releaseWalFiles(db.get());

  Statement select;
  Statement upsert;
  if (!sqlite::prepare(db.get(), kSelect, select, error) || !sqlite::prepare(db.get(), kUpsert, upsert, error)) {
    return nullptr;
  }
  return std::make_unique<SqliteSettingsStore>(std::move(db), std::move(select), std::move(upsert));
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
