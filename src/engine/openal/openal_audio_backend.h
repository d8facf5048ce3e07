// The audio backend that plays through the sound card with OpenAL Soft.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

// A backend on the system's default device, or nullptr when no device or context can be opened.
std::unique_ptr<AudioBackend> openOpenAlAudio();

}  // namespace engine
