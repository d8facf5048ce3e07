// The persisted settings store: the player's progress in settings.db inside the game's data folder.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/settings_store.h"

namespace engine {

// Opens folder/settings.db, creating the folder and the file when missing. A file that is not a database, fails
// its integrity check or holds a settings table of another shape is moved aside to settings.db.corrupt-<unix
// time> and a fresh one is started. A file that can be read but not written is read, and what the game writes
// is kept in memory. A file out of reach for now (locked by another program, a full disk) is left as it is for
// the next start, and so is the progress in it; the store then lives in memory, as it does when not even a
// fresh file can be created. Each case logs one line; the call never fails. Once open, no write waits for the
// file: one that meets a lock is committed at a later frame (SettingsStore::commitWaiting).
std::unique_ptr<SettingsStore> openSqliteSettings(const std::filesystem::path& folder);

}  // namespace engine
