// Picking the audio backend at start-up: a game without a sound device still runs, silently.
#include "engine/openal/install_audio.h"

#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/null/null_audio_backend.h"
#include "engine/openal/openal_audio_backend.h"

namespace engine {

void installAudio(World& world, bool headless) {
  if (!headless) {
    if (auto device = openOpenAlAudio()) {
      installAudioBackend(world, std::move(device));
      return;
    }
    Log::debug("No audio device: the game runs silently");
  }
  installNullAudio(world);
}

}  // namespace engine
