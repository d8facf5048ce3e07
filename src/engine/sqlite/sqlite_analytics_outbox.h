// The persisted analytics outbox: events waiting for delivery in analytics.db inside the game's data folder.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/analytics/analytics_outbox.h"

namespace engine {

// Opens folder/analytics.db, creating the folder and the file when missing. A file that cannot be opened or
// fails its integrity check is moved aside to analytics.db.corrupt-<unix time> (with its -wal and -shm) and
// a fresh one is started; when not even a fresh file can be created the outbox lives in memory. Each case
// logs one line; the call never fails.
std::unique_ptr<AnalyticsOutbox> openSqliteAnalyticsOutbox(const std::filesystem::path& folder);

// An outbox in an in-memory database: the same behaviour, gone when closed. For tests.
std::unique_ptr<AnalyticsOutbox> openMemoryAnalyticsOutbox();

}  // namespace engine
