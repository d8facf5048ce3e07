// Where delivered analytics events go: a JSON Lines file by default, or an HTTP endpoint.
#pragma once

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
  virtual ~AnalyticsDelivery() = default;

  // Delivers one event and blocks until it is known how that went. Called on the reporter's worker
  // thread, one event at a time (in a build without threads, on the game's thread).
  virtual DeliveryOutcome deliver(const StoredEvent& event) = 0;
  // May be called from another thread: a delivery in progress ends soon with Retry, and so do later
  // ones. Used when the game closes.
  virtual void cancel() {}
  // Where events go, as the log may show it.
  virtual std::string destination() const = 0;
};

}  // namespace engine
