// Analytics events POSTed from the page, one request per event, as the native HTTP delivery sends them.
#pragma once

#include <memory>
#include <string>

#include "engine/analytics/analytics_delivery.h"

namespace engine::web {

// Each event goes as its JSON body (Content-Type: application/json) with an Idempotency-Key header holding
// its id, and "Authorization: Bearer <token>" when the token is not empty. The answer decides, as natively:
//   2xx                                     Delivered
//   400-499 except 408 and 429              Rejected: the endpoint will never take this event
//   anything else (no answer, a timeout,    Retry: the endpoint is down, busy or moved; events wait
//   408, 429, 5xx, 1xx, 3xx)
// The page follows redirects itself. An endpoint of another origin than the page's must allow it (CORS:
// the POST, its JSON and these headers are preflighted). The token never appears in an outcome's detail,
// nor does the URL's query or user part. start() answers between later frames; cancel() drops the answer
// of the delivery under way, and later ones answer Retry at once.
std::unique_ptr<AnalyticsDelivery> makeFetchAnalyticsDelivery(std::string url, std::string token);

}  // namespace engine::web
