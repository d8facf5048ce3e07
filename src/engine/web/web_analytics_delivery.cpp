// POSTing analytics events from the page, answered between frames.
#include "engine/web/web_analytics_delivery.h"

#include <utility>

#include "engine/analytics/analytics_endpoint.h"
#include "engine/web/web_fetch.h"

namespace engine::web {
namespace {

// As the native delivery's whole request: a server that does not answer in this time counts as down.
constexpr std::chrono::milliseconds kTransferTimeout{10'000};

// Sends one POST per start and turns the reply into a delivery outcome. A cancelled delivery, or a
// fetch that cannot begin, is answered inside start itself, so callers must be ready for the
// answer before start returns.
class FetchAnalyticsDelivery final : public AnalyticsDelivery {
 public:
  // shownUrl_ is built from the member url_, since the parameter has been moved from; this needs
  // url_ declared before shownUrl_.
  FetchAnalyticsDelivery(std::string url, std::string token)
      : url_(std::move(url)), token_(std::move(token)), shownUrl_(printableUrl(url_)) {}

  ~FetchAnalyticsDelivery() override { cancel(); }

  void start(const StoredEvent& event, Answer answer) override {
    if (cancelled_) {
      answer({DeliveryResult::Retry, "cancelled: the game is closing"});
      return;
    }
    FetchRequest request;
    request.method = "POST";
    request.url = url_;
    request.headers = {{"Content-Type", "application/json"}, {"Idempotency-Key", event.id}};
    if (!token_.empty()) request.headers.emplace_back("Authorization", "Bearer " + token_);
    request.body = event.body;
    request.timeout = kTransferTimeout;
    // The callback holds its own copies of answer and token and no pointer to this object, so it
    // does not depend on the delivery still existing.
    FetchStart started = startFetch(request, [answer, token = token_](FetchAnswer reply) {
      if (reply.status == 0) {
        answer({DeliveryResult::Retry,
                "no answer (no connection, a timeout, or an endpoint of another origin "
                "that does not allow this page)"});
        return;
      }
      DeliveryOutcome outcome = httpDeliveryOutcome(reply.status, reply.body);
      // The detail may quote the endpoint's reply, so the token is masked before the outcome is
      // handed on.
      outcome.detail = maskSecret(std::move(outcome.detail), token);
      answer(std::move(outcome));
    });
    inFlight_ = std::move(started.handle);
    if (!inFlight_) answer({DeliveryResult::Retry, "could not POST to " + shownUrl_ + ": " + started.refusal});
  }

  void cancel() override {
    // Nothing resets this flag, so each later start answers Retry without fetching.
    cancelled_ = true;
    if (inFlight_) inFlight_->cancel();
  }

  std::string destination() const override { return shownUrl_; }

 private:
  std::string url_;
  std::string token_;
  std::string shownUrl_;
  std::shared_ptr<FetchHandle> inFlight_;  // the last one started; earlier ones have answered
  bool cancelled_ = false;
};

}  // namespace

std::unique_ptr<AnalyticsDelivery> makeFetchAnalyticsDelivery(std::string url, std::string token) {
  return std::make_unique<FetchAnalyticsDelivery>(std::move(url), std::move(token));
}

}  // namespace engine::web
