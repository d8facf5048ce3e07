// Where analytics events are sent when not to the local file: the endpoint's URL and its access token.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/analytics/analytics_delivery.h"

namespace engine {

struct AnalyticsEndpoint {
  std::string url;
  std::string token;  // empty: requests carry no Authorization header
};

// The --analytics-url flag when given, else $SEESAW_ANALYTICS_URL; nothing when neither is set (empty
// counts as unset). The token comes from $SEESAW_ANALYTICS_TOKEN only: a command line is readable by every
// user of the machine.
std::optional<AnalyticsEndpoint> analyticsEndpoint(const std::optional<std::string>& urlFlag);

// Enough of an endpoint's reply to say in the log why it refused an event.
inline constexpr std::size_t kMaxReplyBytes = 300;

// What an endpoint's answer to one event's POST means: 2xx Delivered; 400-499 except 408 and 429 Rejected (it
// will never take this event); anything else Retry (down, busy, or moved where redirects are not followed:
// events wait until the URL is fixed). The detail is "HTTP <status>" and the first line's worth of the
// reply (at most kMaxReplyBytes of it), empty for Delivered.
DeliveryOutcome httpDeliveryOutcome(int status, const std::string& reply);

// The URL without its query or user part, which may hold keys of their own: the endpoint as the log shows it.
std::string printableUrl(const std::string& url);

// The text with every occurrence of the secret replaced by "***", for anything that may reach a log.
std::string maskSecret(std::string text, const std::string& secret);

}  // namespace engine
