// One frame of a headless run. Headless frames take no real time of their own; a fetch in flight (a level
// file from a URL) takes the real time it needs before the frame runs, up to the network's limit, so a
// headless match waits for its level as the window's loading panel does, and plays the same frames on a
// fast server and a slow one.
#pragma once

namespace engine {
class World;
}

namespace app {

// Waits for the fetches in flight, then runs one frame that lasted `seconds` of real time.
void runHeadlessFrame(engine::World& world, float seconds);

}  // namespace app
