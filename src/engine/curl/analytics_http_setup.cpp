// Choosing where the game's analytics events go, and installing the reporter that takes them there.
#include "engine/analytics/analytics_endpoint.h"
#include "engine/analytics/analytics_reporter.h"
#include "engine/analytics/json_lines_delivery.h"
#include "engine/curl/analytics_http_delivery.h"
#include "engine/network.h"

namespace engine {

// Turns the optional flag into an endpoint and picks one delivery from it: HTTP when there is an
// endpoint, a JSON lines file otherwise. The outbox and that delivery are then moved into a single
// reporter, so the caller's outbox pointer is empty afterwards.
void installAnalyticsReporter(std::unique_ptr<AnalyticsOutbox> outbox, const std::filesystem::path& dataFolder,
                              const std::optional<std::string>& analyticsUrlFlag) {
  const auto endpoint = analyticsEndpoint(analyticsUrlFlag);
  std::unique_ptr<AnalyticsDelivery> delivery = endpoint ? makeHttpAnalyticsDelivery(endpoint->url, endpoint->token)
                                                         : makeJsonLinesDelivery(dataFolder / "analytics.jsonl");
  installAnalytics(std::make_unique<AnalyticsReporter>(std::move(outbox), std::move(delivery)));
}

}  // namespace engine
