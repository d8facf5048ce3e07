// The one analytics reporter the game talks to, installed at start-up.
#include "engine/analytics/analytics.h"

namespace engine {
namespace {

class NoAnalytics final : public Analytics {
 public:
  void reportEvent(const std::string&, AnalyticsParameters) override {}
  void flush() override {}
};

std::unique_ptr<Analytics>& installed() {
  static std::unique_ptr<Analytics> reporter;
  return reporter;
}

}  // namespace

Analytics& analytics() {
  static NoAnalytics none;
  return installed() ? *installed() : none;
}

void installAnalytics(std::unique_ptr<Analytics> reporter) {
  // The old reporter goes only after the new one is in place, so nothing reports into a half-destroyed one.
  std::unique_ptr<Analytics> old = std::move(installed());
  installed() = std::move(reporter);
}

}  // namespace engine
