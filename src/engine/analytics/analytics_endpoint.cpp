// Reading the analytics endpoint from the command line and the environment.
#include "engine/analytics/analytics_endpoint.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// Picks the endpoint from flag or environment, turns an HTTP answer into a delivery result and
// strips private parts from text meant for the log. An unset variable becomes an empty string
// here, since a std::string must not be built from null.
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

DeliveryOutcome httpDeliveryOutcome(int status, const std::string& reply) {
  if (status >= 200 && status < 300) return {DeliveryResult::Delivered, ""};
  // One line of the server's text for the log.
  std::string text = reply.substr(0, kMaxReplyBytes);
  // Line breaks become spaces to keep the log entry on one line; a reply of nothing else trims to
  // empty, leaving just "HTTP 503", say.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  while (!text.empty() && text.back() == ' ') text.pop_back();
  const std::string answer = "HTTP " + std::to_string(status) + (text.empty() ? "" : ": " + text);
  const bool refusal = status >= 400 && status < 500 && status != 408 && status != 429;
  return {refusal ? DeliveryResult::Rejected : DeliveryResult::Retry, answer};
}

std::string printableUrl(const std::string& url) {
  std::string shown = url.substr(0, url.find_first_of("?#"));
  const auto scheme = shown.find("://");
  const auto hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  const auto at = shown.find('@', hostStart);
  // Only an '@' before the first slash ends a user part; a later one belongs to the path and
  // stays. With no slash, find gives npos, the largest value, so the test still holds.
  if (at != std::string::npos && at < shown.find('/', hostStart)) shown.erase(hostStart, at + 1 - hostStart);
  return shown;
}

std::string maskSecret(std::string text, const std::string& secret) {
  // An empty secret would match at every position and the loop would never end.
  if (secret.empty()) return text;
  // The search resumes after the three inserted asterisks, so a secret such as "*" cannot match
  // its own replacement.
  for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) {
    text.replace(at, secret.size(), "***");
  }
  return text;
}

}  // namespace engine
