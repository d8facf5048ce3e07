// The browser build's network: it has no HTTP yet, so the text at a URL cannot be fetched (the request
// fails at once, saying so) and analytics events go to analytics.jsonl in the data folder, delivered on
// the game's thread, as the browser build has no threads.
#include <utility>

#include "engine/analytics/analytics_endpoint.h"
#include "engine/analytics/analytics_reporter.h"
#include "engine/analytics/json_lines_delivery.h"
#include "engine/log.h"
#include "engine/network.h"

namespace engine {
namespace {

class UnavailableWebClient final : public WebClient {
 public:
  std::shared_ptr<WebRequest> get(const std::string& url) override {
    auto request = std::make_shared<WebRequest>();
    request->complete("", "could not fetch " + url + ": fetching from a URL is not available in this build");
    return request;
  }
};

}  // namespace

std::unique_ptr<WebClient> makeWebClient() { return std::make_unique<UnavailableWebClient>(); }

void installAnalyticsReporter(std::unique_ptr<AnalyticsOutbox> outbox, const std::filesystem::path& dataFolder,
                              const std::optional<std::string>& analyticsUrlFlag) {
  if (const auto endpoint = analyticsEndpoint(analyticsUrlFlag)) {
    Log::debug("Analytics: delivering to " + endpoint->url +
               " is not available in this build; events go to analytics.jsonl in the data folder");
  }
  ReporterOptions options;
  options.workerThread = false;
  installAnalytics(std::make_unique<AnalyticsReporter>(std::move(outbox),
                                                       makeJsonLinesDelivery(dataFolder / "analytics.jsonl"), options));
}

}  // namespace engine
