// Which backend plays each world's sounds. The world holds the backend through a frame system, so the entry
// goes when the world does and a later world at the same address starts without one.
#include "engine/audio/audio_system.h"

#include <unordered_map>

#include "engine/frame_system.h"
#include "engine/world.h"

namespace engine {
namespace {

std::unordered_map<const World*, std::shared_ptr<AudioBackend>>& installedBackends() {
  static std::unordered_map<const World*, std::shared_ptr<AudioBackend>> backends;
  return backends;
}

// Takes no part in the frame: OpenAL Soft mixes on its own thread and the null backend reads the clock.
class AudioSystem : public FrameSystem {
 public:
  AudioSystem(const World& world, std::shared_ptr<AudioBackend> backend) : world_(world), backend_(backend) {
    installedBackends()[&world_] = std::move(backend);
  }
  ~AudioSystem() override {
    auto& backends = installedBackends();
    if (auto it = backends.find(&world_); it != backends.end() && it->second == backend_) backends.erase(it);
  }

 private:
  const World& world_;
  std::shared_ptr<AudioBackend> backend_;
};

}  // namespace

void installAudioBackend(World& world, std::unique_ptr<AudioBackend> backend) {
  world.addSystem(std::make_unique<AudioSystem>(world, std::shared_ptr<AudioBackend>(std::move(backend))));
}

std::shared_ptr<AudioBackend> audioBackendOf(const World& world) {
  const auto& backends = installedBackends();
  const auto it = backends.find(&world);
  return it == backends.end() ? nullptr : it->second;
}

}  // namespace engine
