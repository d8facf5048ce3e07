// The frame system that polls the shared analytics reporter.
#include "engine/analytics/analytics_system.h"

#include <memory>

#include "engine/analytics/analytics.h"
#include "engine/frame_system.h"
#include "engine/world.h"

namespace engine {
namespace {

class AnalyticsSystem final : public FrameSystem {
 public:
  void lateWork() override { analytics().poll(); }
};

}  // namespace

void installAnalyticsSystem(World& world) { world.addSystem(std::make_unique<AnalyticsSystem>()); }

}  // namespace engine
