// Event ids and the JSON object of an event.
#include "engine/analytics/analytics_event.h"

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <random>

namespace engine {
namespace {

std::string utcTimestamp(std::chrono::system_clock::time_point at) {
  const auto sinceEpoch = at.time_since_epoch();
  const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch - seconds).count();
  const std::time_t whole = seconds.count();
  std::tm utc{};
  gmtime_r(&whole, &utc);
  char text[64];  // room for any year the clock can hold
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}

}  // namespace

std::string newEventId() {
  // 122 random bits from the system's entropy each time: a couple of ids per match costs nothing.
  std::random_device device;
  std::uint64_t high = (std::uint64_t{device()} << 32) | device();
  std::uint64_t low = (std::uint64_t{device()} << 32) | device();
  high = (high & ~std::uint64_t{0xF000}) | 0x4000;                         // version 4
  low = (low & ~(std::uint64_t{0xC} << 60)) | (std::uint64_t{0x8} << 60);  // RFC 4122 variant
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
  return text;
}

std::string eventBody(const std::string& id, const std::string& name, const AnalyticsParameters& parameters,
                      std::chrono::system_clock::time_point reportedAt) {
  // ordered_json keeps members in insertion order, so the parameters read as they were reported.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.first] = value; }, parameter.second);
  }
  nlohmann::ordered_json body;
  body["id"] = id;
  body["name"] = name;
  body["parameters"] = std::move(values);
  body["timestamp"] = utcTimestamp(reportedAt);
  // Invalid UTF-8 in a player's text is replaced rather than making the whole event unsendable.
  return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
