// What a fresh install reads from the settings store.
#include <gtest/gtest.h>

#include "engine/null/memory_settings_store.h"
#include "game_flow/settings_keys.h"

namespace {

// Reads keys from a store to which nothing was written, so each value is the default that comes
// with the key.
TEST(SettingsKeys, AFreshInstallReadsTheStartingProgress) {
  // Replaces the process-wide store, so nothing set earlier can show through.
  engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
  struct Case {
    keys::IntKey key;
    int expected;
  };
  for (const Case& c : {Case{keys::LEVEL, 1}, Case{keys::MUSIC, 1}, Case{keys::LAST_DANCE, 3}, Case{keys::PATTERN, 1},
                        Case{keys::ITEM, 0}, Case{keys::TUTORIAL_1, 0}, Case{keys::TUTORIAL_5, 0},
                        Case{keys::RETRY, 0}, Case{keys::NEXT_GAME, 0}, Case{keys::UNLOCK, 0}, Case{keys::JSON, 1}}) {
    EXPECT_EQ(keys::read(c.key), c.expected) << c.key.name;
  }
  EXPECT_FALSE(engine::settings().hasKey(keys::NAME)) << "no name until the player registers";
  // This key is built from the item's name; 0 means its unlock was not seen yet.
  EXPECT_EQ(keys::read(keys::unlockItem("Pike")), 0);
}

}  // namespace
