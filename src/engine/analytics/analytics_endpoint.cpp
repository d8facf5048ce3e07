// Reading the analytics endpoint from the command line and the environment.
#include "engine/analytics/analytics_endpoint.h"

#include <cstdlib>

namespace engine {
namespace {

// Chooses the endpoint, with the flag ahead of the environment, and masks secrets in text. A
// missing variable becomes an empty string, since a string cannot be built from a null pointer.
std::string fromEnv(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::optional<AnalyticsEndpoint> analyticsEndpoint(const std::optional<std::string>& urlFlag) {
  std::string url = urlFlag.value_or("");
  if (url.empty()) url = fromEnv("SEESAW_ANALYTICS_URL");
  if (url.empty()) return std::nullopt;
  return AnalyticsEndpoint{url, fromEnv("SEESAW_ANALYTICS_TOKEN")};
}

std::string maskSecret(std::string text, const std::string& secret) {
  // An empty secret would match at every position and the loop would never finish.
  if (secret.empty()) return text;
  // The search resumes after the three asterisks just written, so a secret of "*" cannot match its
  // own mask: "a*b" becomes "a***b" and the loop ends.
  for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) {
    text.replace(at, secret.size(), "***");
  }
  return text;
}

}  // namespace engine
