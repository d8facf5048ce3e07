// Where analytics events are sent when not to the local file: the endpoint's URL and its access token.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct AnalyticsEndpoint {
  std::string url;
  std::string token;  // empty: requests carry no Authorization header
};

// The --analytics-url flag when given, else $SEESAW_ANALYTICS_URL; nothing when neither is set (empty
// counts as unset). The token comes from $SEESAW_ANALYTICS_TOKEN only: a command line is readable by every
// user of the machine.
std::optional<AnalyticsEndpoint> analyticsEndpoint(const std::optional<std::string>& urlFlag);

// The text with every occurrence of the secret replaced by "***", for anything that may reach a log.
std::string maskSecret(std::string text, const std::string& secret);

}  // namespace engine
