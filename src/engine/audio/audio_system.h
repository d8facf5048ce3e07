// The audio backend of one world: installed at start-up, reached by the world's audio sources.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

class World;

// Makes `backend` play the world's sounds from now on. Sources made before this stay silent.
void installAudioBackend(World& world, std::unique_ptr<AudioBackend> backend);

// The world's backend, shared with the sources that hold voices of it so it outlives the last of them;
// nullptr when none was installed.
std::shared_ptr<AudioBackend> audioBackendOf(const World& world);

}  // namespace engine
