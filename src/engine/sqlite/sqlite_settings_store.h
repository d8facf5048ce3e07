// The persisted settings store: the player's progress in settings.db inside the game's data folder.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/settings_store.h"

namespace engine {

// Opens folder/settings.db, creating the folder and the file when missing. A file that cannot be opened or
// fails its integrity check is moved aside to settings.db.corrupt-<unix time> and a fresh one is started;
// when not even a fresh file can be created the store lives in memory. Each case logs one line; the call
// never fails.
std::unique_ptr<SettingsStore> openSqliteSettings(const std::filesystem::path& folder);

}  // namespace engine
