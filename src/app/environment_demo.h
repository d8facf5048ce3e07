// `seesaw --demo environment`: the scenery alone, in the look of the stored level (--level N), with two
// acrobats standing on a plank for scale, so the times of day can be looked at before a match exists.
#pragma once

namespace engine {
class World;
}

namespace app {

void buildEnvironmentDemo(engine::World& world);

}  // namespace app
