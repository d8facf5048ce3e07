// Start-up: chooses the backend that plays the world's sounds.
#pragma once

namespace engine {

class World;

// The default sound device through OpenAL Soft; when none opens, the silent backend and one log line.
// Headless runs always get the silent backend.
void installAudio(World& world, bool headless);

}  // namespace engine
