// A headless frame: the network first, in real time, then the world's frame.
#include "app/headless_frame.h"

#include "engine/files.h"
#include "engine/world.h"

namespace app {

void runHeadlessFrame(engine::World& world, float seconds) {
  engine::waitForFetches();
  world.runFrame(seconds);
}

}  // namespace app
