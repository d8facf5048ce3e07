// The frame's hook for the analytics reporter: delivery results are taken in and the next delivery
// started from the frame loop, so outbox writes and log lines stay on the game's thread.
#pragma once

namespace engine {

class World;

// Adds a frame system that polls the installed reporter once a frame, in the late work. The reporter
// lives beside the world, so a scene reload does not touch it.
void installAnalyticsSystem(World& world);

}  // namespace engine
