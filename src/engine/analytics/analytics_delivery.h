// Where delivered analytics events go: a JSON Lines file by default, or an HTTP endpoint.
#pragma once

#include <functional>
#include <string>

#include "engine/analytics/analytics_event.h"

namespace engine {

enum class DeliveryResult {
  Delivered,  // it arrived: remove it from the outbox
  Retry,      // it did not arrive this time (no connection, a timeout, a server error): try again later
  Rejected,   // the endpoint answered that it will never take this event: keep it aside, do not resend
};

struct DeliveryOutcome {
  DeliveryResult result = DeliveryResult::Retry;
  // Why, for the log: never holds a secret such as the token.
  std::string detail;
};

class AnalyticsDelivery {
 public:
  using Answer = std::function<void(DeliveryOutcome)>;

  virtual ~AnalyticsDelivery() = default;

  // Delivers one event (one at a time) and calls `answer` once with how that went. A delivery that blocks
  // answers before it returns; the reporter runs it on its worker thread. One that cannot block (the
  // browser's, without threads) returns at once and answers later, on the game's thread, between frames.
  virtual void start(const StoredEvent& event, Answer answer) = 0;
  // May be called from another thread: a delivery in progress ends soon with Retry, or, for one that answers
  // later, never answers; later ones end alike. Used when the game closes.
  virtual void cancel() {}
  // Where events go, as the log may show it.
  virtual std::string destination() const = 0;
};

// A delivery that knows how it went before it returns: a file written, or a request waited for.
class BlockingAnalyticsDelivery : public AnalyticsDelivery {
 public:
  // Delivers one event and blocks until it is known how that went.
  virtual DeliveryOutcome deliver(const StoredEvent& event) = 0;

  void start(const StoredEvent& event, Answer answer) final { answer(deliver(event)); }
};

}  // namespace engine
