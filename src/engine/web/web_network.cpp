// The browser build's network: level files and other text fetched from the page (engine/web/web_fetch.h), and
// analytics events POSTed to the configured endpoint the same way, or, without one, written to
// analytics.jsonl in the data folder. Everything runs on the game's thread: the page answers between frames.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/analytics/analytics_endpoint.h"
#include "engine/analytics/analytics_reporter.h"
#include "engine/analytics/json_lines_delivery.h"
#include "engine/log.h"
#include "engine/network.h"
#include "engine/web/web_analytics_delivery.h"
#include "engine/web/web_fetch.h"

namespace engine {
namespace {

// As the native client's: game text files are kilobytes, a level loads a handful, and a server that has not
// answered in this time counts as down.
constexpr std::chrono::milliseconds kTransferTimeout{15'000};

// GETs each URL. A request fails (non-empty error, naming the URL) without an answer, on HTTP status 400 or
// above ("HTTP 404 from <url>"; its text is then the body the server sent), and for a body larger than
// kMaxDataFileBytes. Destroying the client completes every unfinished request with an error.
class FetchWebClient final : public WebClient {
 public:
  ~FetchWebClient() override {
    for (const Job& job : jobs_) {
      if (job.request->isDone()) continue;
      job.fetch->cancel();
      job.request->complete("", "fetch of " + job.url + " cancelled: the game is closing");
    }
  }

  std::shared_ptr<WebRequest> get(const std::string& url) override {
    auto request = std::make_shared<WebRequest>();
    std::erase_if(jobs_, [](const Job& job) { return job.request->isDone(); });
    web::FetchRequest fetch;
    fetch.url = url;
    fetch.timeout = kTransferTimeout;
    web::FetchStart started = web::startFetch(fetch, [request, url](web::FetchAnswer answer) {
      if (answer.status == 0) {
        request->complete("", "could not fetch " + url + ": no answer (no connection, a timeout, or a server " +
                                  "of another origin that does not allow this page)");
      } else if (answer.body.size() > kMaxDataFileBytes) {
        request->complete("", url + " is larger than " + std::to_string(kMaxDataFileBytes >> 20) + " MiB");
      } else if (answer.status >= 400) {
        request->complete(std::move(answer.body), "HTTP " + std::to_string(answer.status) + " from " + url);
      } else {
        request->complete(std::move(answer.body), "");
      }
    });
    if (!started.handle) {
      request->complete("", "could not fetch " + url + ": " + started.refusal);
    } else if (!request->isDone()) {
      jobs_.push_back({url, request, std::move(started.handle)});
    }
    return request;
  }

 private:
  struct Job {
    std::string url;
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<web::FetchHandle> fetch;
  };
  std::vector<Job> jobs_;
};

}  // namespace

std::unique_ptr<WebClient> makeWebClient() { return std::make_unique<FetchWebClient>(); }

void installAnalyticsReporter(std::unique_ptr<AnalyticsOutbox> outbox, const std::filesystem::path& dataFolder,
                              const std::optional<std::string>& analyticsUrlFlag) {
  const auto endpoint = analyticsEndpoint(analyticsUrlFlag);
  std::unique_ptr<AnalyticsDelivery> delivery = endpoint
                                                    ? web::makeFetchAnalyticsDelivery(endpoint->url, endpoint->token)
                                                    : makeJsonLinesDelivery(dataFolder / "analytics.jsonl");
  ReporterOptions options;
  options.workerThread = false;
  installAnalytics(std::make_unique<AnalyticsReporter>(std::move(outbox), std::move(delivery), options));
}

}  // namespace engine
