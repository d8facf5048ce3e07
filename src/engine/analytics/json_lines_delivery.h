// The default analytics delivery: each event appended as one JSON object per line to a local file
// (analytics.jsonl in the data folder), for whoever collects the files.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/analytics/analytics_delivery.h"

namespace engine {

// Appends the event's body and a newline, synced to the disk before reporting it delivered. The folder is
// created when missing. A write that fails (a full disk) is undone and answered Retry, and so is a file that is a
// symbolic link or not a plain file, which is never written.
std::unique_ptr<BlockingAnalyticsDelivery> makeJsonLinesDelivery(const std::filesystem::path& file);

}  // namespace engine
