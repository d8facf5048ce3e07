// What this build reaches the network with. Exactly one backend is linked (engine_network): libcurl
// natively (engine/curl), the web backend in the browser build (engine/web), which has no HTTP yet.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/analytics/analytics_outbox.h"
#include "engine/files.h"

namespace engine {

// The client that fetches the text at a URL (an asset folder given as one), for installWebClient.
std::unique_ptr<WebClient> makeWebClient();

// Installs the shared reporter (engine::analytics()), delivering to the configured HTTP endpoint or,
// without one, to analytics.jsonl in the data folder. The endpoint is --analytics-url when given, else
// $SEESAW_ANALYTICS_URL; its token $SEESAW_ANALYTICS_TOKEN. Undo with engine::installAnalytics(nullptr)
// before the process ends: that waits briefly for a delivery in flight and leaves the rest for next time.
void installAnalyticsReporter(std::unique_ptr<AnalyticsOutbox> outbox, const std::filesystem::path& dataFolder,
                              const std::optional<std::string>& analyticsUrlFlag);

}  // namespace engine
