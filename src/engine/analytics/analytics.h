// The analytics reporter as game code sees it: report an event with named parameters, then send the
// buffered events. One shared instance, installed by the app at start-up; until then (and in tests that
// install none) reports go nowhere.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int, std::string>;
// Parameters keep the order in which they were added, and that order reaches the delivered event.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
 public:
  virtual ~Analytics() = default;

  // Records the event; it waits with the others until the next flush.
  virtual void reportEvent(const std::string& name, AnalyticsParameters parameters) = 0;
  // Sends every event reported so far. Returns at once: delivery runs beside the frame loop.
  virtual void flush() = 0;
  // Called once a frame by the frame loop (installAnalyticsSystem): moves delivery along.
  virtual void poll() {}
};

// The installed reporter, or one that drops every event when none is.
Analytics& analytics();
// Replaces the shared reporter (nullptr: back to dropping events). The old one is destroyed here, which
// may wait a moment for a delivery in flight.
void installAnalytics(std::unique_ptr<Analytics> reporter);

}  // namespace engine
