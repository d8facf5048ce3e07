// Analytics events POSTed to an HTTP endpoint with libcurl, one request per event.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/analytics/analytics_delivery.h"

namespace engine {

struct HttpDeliveryTimeouts {
  std::chrono::milliseconds connect{5'000};
  // The whole request, connection included: a server that does not answer in this time counts as down.
  std::chrono::milliseconds transfer{10'000};
};

// Each event goes as its JSON body (Content-Type: application/json) with an Idempotency-Key header holding
// its id, and "Authorization: Bearer <token>" when the token is not empty. The answer decides:
//   2xx                                     Delivered
//   400-499 except 408 and 429              Rejected: the endpoint will never take this event
//   anything else (no connection, timeout,  Retry: the endpoint is down, busy, or moved (redirects are
//   408, 429, 5xx, 1xx, 3xx)                not followed; events wait until the URL is fixed)
// The token never appears in an outcome's detail, nor does the URL's query or user part.
std::unique_ptr<BlockingAnalyticsDelivery> makeHttpAnalyticsDelivery(std::string url, std::string token,
                                                                     HttpDeliveryTimeouts timeouts = {});

}  // namespace engine
