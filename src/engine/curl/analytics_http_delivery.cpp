// POSTing analytics events with libcurl. A request runs on the reporter's worker thread through a multi
// handle, so closing the game can wake the wait and end the request at once (curl_multi_wakeup).
#include "engine/curl/analytics_http_delivery.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <utility>

#include "engine/analytics/analytics_endpoint.h"
#include "engine/curl/curl_library.h"

namespace engine {
namespace {

// The longest wait for the socket between two checks of the transfer's progress and the cancel flag.
constexpr int kPollMs = 1000;

// Keeps at most kMaxReplyBytes of the answer but reports every byte as taken, because libcurl
// fails a transfer whose write callback returns a smaller count. The inner min keeps the unsigned
// subtraction from wrapping.
std::size_t onReply(char* data, std::size_t size, std::size_t count, void* user) {
  auto& reply = *static_cast<std::string*>(user);
  const std::size_t bytes = size * count;
  reply.append(data, std::min(bytes, kMaxReplyBytes - std::min(kMaxReplyBytes, reply.size())));
  return bytes;
}

// Owns the header list for one request. libcurl does not copy the list, so this must outlive the
// transfer.
struct CurlHeaders {
  const CurlLibrary& api;
  curl_slist* list = nullptr;
  ~CurlHeaders() { api.slist_free_all(list); }
  void add(const std::string& line) {
    // A failed append returns null and leaves the old list intact; keeping the old pointer lets
    // the destructor still free it.
    if (curl_slist* grown = api.slist_append(list, line.c_str())) list = grown;
  }
};

class HttpAnalyticsDelivery final : public BlockingAnalyticsDelivery {
 public:
  // shownUrl_ reads the member url_, not the moved-from parameter, so url_ must stay declared
  // before it. Without libcurl both handles stay null and deliver answers Retry.
  HttpAnalyticsDelivery(std::string url, std::string token, HttpDeliveryTimeouts timeouts)
      : url_(std::move(url)), token_(std::move(token)), shownUrl_(printableUrl(url_)), timeouts_(timeouts) {
    if (api_ == nullptr) return;
    easy_ = api_->easy_init();
    multi_ = api_->multi_init();
  }

  ~HttpAnalyticsDelivery() override {
    if (multi_) api_->multi_cleanup(multi_);
    if (easy_) api_->easy_cleanup(easy_);
  }

  HttpAnalyticsDelivery(const HttpAnalyticsDelivery&) = delete;
  HttpAnalyticsDelivery& operator=(const HttpAnalyticsDelivery&) = delete;

  // Reuses one easy handle, so calls must not overlap; only cancel may come from another thread
  // meanwhile. The detail can quote the server's reply or a libcurl message, hence the masking on
  // the way out.
  DeliveryOutcome deliver(const StoredEvent& event) override {
    if (!easy_ || !multi_) return {DeliveryResult::Retry, "libcurl did not start"};
    if (cancelled_.load()) return cancelledOutcome();
    DeliveryOutcome outcome = post(event);
    outcome.detail = maskSecret(std::move(outcome.detail), token_);
    return outcome;
  }

  void cancel() override {
    // The flag is set before the wake-up, so the woken loop in perform finds it. It is never
    // cleared: later deliveries return Retry at once.
    cancelled_.store(true);
    if (multi_) api_->multi_wakeup(multi_);
  }

  std::string destination() const override { return shownUrl_; }

 private:
  static DeliveryOutcome cancelledOutcome() { return {DeliveryResult::Retry, "cancelled: the game is closing"}; }

  DeliveryOutcome post(const StoredEvent& event) {
    std::string reply;
    char detail[CURL_ERROR_SIZE] = {};
    CurlHeaders headers{*api_};
    headers.add("Content-Type: application/json");
    // A retry of the same event repeats its id, so an endpoint can recognise an event whose first
    // answer got lost.
    headers.add("Idempotency-Key: " + event.id);
    // Without this libcurl may wait for a "100 Continue" that a small endpoint never sends.
    headers.add("Expect:");
    if (!token_.empty()) headers.add("Authorization: Bearer " + token_);

    // Clears the previous event's options but keeps open connections for reuse; every option
    // therefore has to be set again below.
    api_->easy_reset(easy_);
    api_->easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    api_->easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    api_->easy_setopt(easy_, CURLOPT_POST, 1L);
    // libcurl keeps only the pointer, so the event's body must stay unchanged until perform
    // returns. The explicit size spares it from looking for a terminating zero.
    api_->easy_setopt(easy_, CURLOPT_POSTFIELDS, event.body.data());
    api_->easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(event.body.size()));
    api_->easy_setopt(easy_, CURLOPT_HTTPHEADER, headers.list);
    // easy_setopt is variadic and reads a long here, so the cast is needed.
    api_->easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
    api_->easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.transfer.count()));
    // Worker threads must not take signals; libcurl would otherwise use SIGALRM for its timeouts.
    api_->easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    api_->easy_setopt(easy_, CURLOPT_USERAGENT, "seesaw-duel");
    api_->easy_setopt(easy_, CURLOPT_ERRORBUFFER, detail);
    api_->easy_setopt(easy_, CURLOPT_WRITEFUNCTION, onReply);
    api_->easy_setopt(easy_, CURLOPT_WRITEDATA, &reply);

    const CURLcode result = perform();
    // The buffers belong to this call; the handle outlives it.
    api_->easy_setopt(easy_, CURLOPT_ERRORBUFFER, nullptr);
    api_->easy_setopt(easy_, CURLOPT_HTTPHEADER, nullptr);

    if (result == CURLE_ABORTED_BY_CALLBACK) return cancelledOutcome();
    if (result != CURLE_OK) {
      // The buffer stays empty when libcurl wrote no message, as with the codes perform makes up
      // itself.
      const std::string reason = detail[0] != '\0' ? detail : api_->easy_strerror(result);
      return {DeliveryResult::Retry, reason};
    }
    long status = 0;
    // An HTTP error status still ends in CURLE_OK, so the status is judged separately.
    api_->easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return httpDeliveryOutcome(static_cast<int>(status), reply);
  }

  // Runs the transfer to its end; CURLE_ABORTED_BY_CALLBACK when cancelled on the way.
  CURLcode perform() {
    if (api_->multi_add_handle(multi_, easy_) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode result = CURLE_OK;
    for (;;) {
      int running = 0;
      if (api_->multi_perform(multi_, &running) != CURLM_OK) {
        result = CURLE_FAILED_INIT;
        break;
      }
      // Tested before the cancel flag, so a transfer that has just finished reports its real
      // result even when the game is closing.
      if (running == 0) {
        int left = 0;
        // Stands only if no completion message for this handle turns up.
        result = CURLE_RECV_ERROR;
        while (CURLMsg* message = api_->multi_info_read(multi_, &left)) {
          if (message->msg == CURLMSG_DONE && message->easy_handle == easy_) result = message->data.result;
        }
        break;
      }
      if (cancelled_.load()) {
        result = CURLE_ABORTED_BY_CALLBACK;
        break;
      }
      // Returns on socket activity, on a wake-up or after kPollMs. A wake-up sent between the flag
      // check and this call is not lost: it makes the poll return immediately.
      api_->multi_poll(multi_, nullptr, 0, kPollMs, nullptr);
    }
    // Each way out of the loop passes here: removal ends an unfinished transfer and frees the easy
    // handle to be added again for the next event.
    api_->multi_remove_handle(multi_, easy_);
    return result;
  }

  std::string url_;
  std::string token_;
  std::string shownUrl_;
  HttpDeliveryTimeouts timeouts_;
  const CurlLibrary* api_ = curlLibrary();
  CURL* easy_ = nullptr;
  CURLM* multi_ = nullptr;
  std::atomic<bool> cancelled_{false};
};

}  // namespace

// The result is never null, even without libcurl; its deliveries then ask for a retry.
std::unique_ptr<BlockingAnalyticsDelivery> makeHttpAnalyticsDelivery(std::string url, std::string token,
                                                                     HttpDeliveryTimeouts timeouts) {
  return std::make_unique<HttpAnalyticsDelivery>(std::move(url), std::move(token), timeouts);
}

}  // namespace engine
