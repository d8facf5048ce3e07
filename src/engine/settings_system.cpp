// The frame system that lets the settings store commit the writes that wait for its file.
#include "engine/settings_system.h"

#include <memory>

#include "engine/frame_system.h"
#include "engine/settings_store.h"
#include "engine/world.h"

namespace engine {
namespace {

class SettingsSystem final : public FrameSystem {
 public:
  void lateWork() override { settings().commitWaiting(); }
};

}  // namespace

void installSettingsSystem(World& world) { world.addSystem(std::make_unique<SettingsSystem>()); }

}  // namespace engine
