// Fuzzes the settings store's value reader: a settings.db whose rows were edited to any value of any type (a
// huge or negative number, a real, text, bytes, under the game's keys or others) reads back as a value the
// game can count with, never a crash or an overflow in the sums the game makes on it.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sqlite/sqlite_settings_store.h"
#include "support/scratch_folder.h"
#include "vocabulary/settings_keys.h"

namespace {

const std::array<keys::IntKey, 17> kIntKeys{keys::LEVEL,
                                            keys::MUSIC,
                                            keys::LAST_DANCE,
                                            keys::ITEM,
                                            keys::PATTERN,
                                            keys::TUTORIAL_1,
                                            keys::TUTORIAL_2,
                                            keys::TUTORIAL_3,
                                            keys::TUTORIAL_4,
                                            keys::TUTORIAL_5,
                                            keys::RETRY,
                                            keys::NEXT_GAME,
                                            keys::UNLOCK,
                                            keys::JSON,
                                            keys::MODE,
                                            keys::REGISTER,
                                            keys::unlockItem("Pike")};

// A settings.db made by the game on a fresh folder, and a second connection that edits its rows. The store reads
// its table when it opens, so each input opens it afresh on the edited file.
struct Stores {
  Stores() {
    engine::openSqliteSettings(folder.path());
    if (sqlite3_open((folder.path() / "settings.db").c_str(), &editor) != SQLITE_OK ||
        // Every run commits its edit; waiting for the disk each time would make the fuzzing crawl.
        sqlite3_exec(editor, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(editor, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", -1, &insert,
                           nullptr) != SQLITE_OK) {
      std::abort();
    }
  }
  ~Stores() {
    sqlite3_finalize(insert);
    sqlite3_close(editor);
  }
  Stores(const Stores&) = delete;
  Stores& operator=(const Stores&) = delete;

  testing_support::ScratchFolder folder{"fuzz-settings"};
  sqlite3* editor = nullptr;
  sqlite3_stmt* insert = nullptr;
};

Stores& stores() {
  static Stores made;
  return made;
}

// The harness's own edits must succeed; a failure here is the harness's fault, not the store's.
void expectDone(int rc, int done) {
  if (rc == done) return;
  std::fprintf(stderr, "the fuzz harness's edit failed: %s\n", sqlite3_errmsg(stores().editor));
  std::abort();
}

void exec(const char* sql) { expectDone(sqlite3_exec(stores().editor, sql, nullptr, nullptr, nullptr), SQLITE_OK); }

// Binds one value of a type the input picks; every storage class a hand-edited file can hold.
void bindValue(sqlite3_stmt* insert, FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
      sqlite3_bind_int64(insert, 2, input.ConsumeIntegral<std::int64_t>());
      break;
    case 1:
      sqlite3_bind_int64(insert, 2, input.ConsumeIntegral<std::int32_t>());
      break;
    case 2:
      sqlite3_bind_double(insert, 2, input.ConsumeFloatingPoint<double>());
      break;
    case 3: {
      const std::string text = input.ConsumeRandomLengthString(64);
      sqlite3_bind_text(insert, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      const std::vector<std::uint8_t> bytes = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 64));
      // An empty blob is bound as one, not from a null pointer, which SQLite would take for NULL.
      sqlite3_bind_zeroblob(insert, 2, 0);
      if (!bytes.empty()) sqlite3_bind_blob(insert, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Stores& s = stores();
  exec("BEGIN; DELETE FROM settings");
  while (input.remaining_bytes() > 0) {
    const std::string key = input.ConsumeBool()   ? std::string(input.PickValueInArray(kIntKeys).name)
                            : input.ConsumeBool() ? std::string(keys::NAME)
                                                  : input.ConsumeRandomLengthString(16);
    sqlite3_bind_text(s.insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bindValue(s.insert, input);
    expectDone(sqlite3_step(s.insert), SQLITE_DONE);
    sqlite3_reset(s.insert);
  }
  exec("COMMIT");
  engine::installSettings(engine::openSqliteSettings(s.folder.path()));

  for (const keys::IntKey& key : kIntKeys) {
    const int value = keys::read(key);
    if (value < key.lowest || value > key.highest) std::abort();
  }
  // The sums the game makes on what it read: the next level, the opponent's rank, the next move's bound.
  const int level = keys::read(keys::LEVEL);
  volatile int next = level + 1;
  volatile int rank = 101 - level;
  volatile int lastDance = keys::read(keys::LAST_DANCE) + 1;
  (void)next, (void)rank, (void)lastDance;
  const std::string name = engine::settings().getString(keys::NAME, std::string(keys::NAME_DEFAULT));
  if (!engine::settings().hasKey(keys::NAME) && name != keys::NAME_DEFAULT) std::abort();
  engine::installSettings(nullptr);
  return 0;
}
