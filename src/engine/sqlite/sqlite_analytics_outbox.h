// The persisted analytics outbox: events waiting for delivery in analytics.db inside the game's data folder.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/analytics/analytics_outbox.h"

namespace engine {

// Opens folder/analytics.db, creating the folder and the file when missing. A file that is not a database, fails
// its integrity check or holds an events table of another shape is moved aside to analytics.db.corrupt-<unix
// time> (with its -wal and -shm) and a fresh one is started. A file that cannot be written now (read-only,
// locked by another program, a full disk) is left as it is, its pending events with it, for the next start; the
// events of this run then wait in memory, as they do when not even a fresh file can be created. Each case logs
// one line; the call never fails.
std::unique_ptr<AnalyticsOutbox> openSqliteAnalyticsOutbox(const std::filesystem::path& folder);

// An outbox in an in-memory database: the same behaviour, gone when closed. For tests.
std::unique_ptr<AnalyticsOutbox> openMemoryAnalyticsOutbox();

}  // namespace engine
