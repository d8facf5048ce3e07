// The one settings store the game talks to, installed at start-up.
#include "engine/settings_store.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::unique_ptr<SettingsStore>& current() {
  static std::unique_ptr<SettingsStore> store;
  return store;
}

}  // namespace

SettingsStore& settings() {
  if (!current()) {
    // A programmer error: the app and every test install a store before the game reads one.
    std::fputs("settings() called before a settings store was installed\n", stderr);
    std::abort();
  }
  return *current();
}

void installSettings(std::unique_ptr<SettingsStore> store) { current() = std::move(store); }

}  // namespace engine
