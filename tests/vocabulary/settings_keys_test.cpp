// What a fresh install reads from the settings store, and what an edited one's extremes read as.
#include <gtest/gtest.h>

#include <climits>

#include "engine/null/memory_settings_store.h"
#include "vocabulary/settings_keys.h"

namespace {

TEST(SettingsKeys, AFreshInstallReadsTheStartingProgress) {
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
  EXPECT_EQ(keys::read(keys::unlockItem("Pike")), 0);
}

// The level's successor, its rank (101 - level) and the next move's index are sums on these values.
TEST(SettingsKeys, StoredExtremesReadAsTheNearestValueTheGameCountsWith) {
  engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
  struct Case {
    keys::IntKey key;
    int stored;
    int expected;
  };
  for (const Case& c :
       {Case{keys::LEVEL, INT_MAX, keys::kHighestLevel}, Case{keys::LEVEL, INT_MIN, 1}, Case{keys::LEVEL, 0, 1},
        Case{keys::LEVEL, 537, 537}, Case{keys::LAST_DANCE, INT_MAX, 13}, Case{keys::LAST_DANCE, INT_MIN, 3},
        Case{keys::LAST_DANCE, 7, 7}, Case{keys::PATTERN, INT_MAX, INT_MAX}, Case{keys::ITEM, -4, -4}}) {
    keys::write(c.key, c.stored);
    EXPECT_EQ(keys::read(c.key), c.expected) << c.key.name << " stored as " << c.stored;
  }
}

}  // namespace
