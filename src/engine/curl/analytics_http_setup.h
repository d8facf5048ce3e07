// Setting up the game's analytics reporter at start-up: the outbox it is given, and a delivery to the
// configured HTTP endpoint or, without one, to analytics.jsonl in the data folder.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/analytics/analytics_outbox.h"

namespace engine {

// Installs the shared reporter (engine::analytics()). The endpoint is --analytics-url when given, else
// $SEESAW_ANALYTICS_URL; its token $SEESAW_ANALYTICS_TOKEN. Undo with engine::installAnalytics(nullptr)
// before the process ends: that waits briefly for a delivery in flight and leaves the rest for next time.
void installAnalyticsReporter(std::unique_ptr<AnalyticsOutbox> outbox, const std::filesystem::path& dataFolder,
                              const std::optional<std::string>& analyticsUrlFlag);

}  // namespace engine
