// `seesaw --demo environment`: the scenery alone, in the look of the stored level (--level N), with two
// acrobats standing on a plank for scale, so the times of day can be looked at before a match exists.
#pragma once

namespace engine {
class World;
}

namespace scene {
struct EnvironmentParts;
}

namespace app {

void buildEnvironmentDemo(engine::World& world);

// The scenery in the look of the stored level, as the match director styles it at a match's start; the
// other demos that show the scenery share it.
void styleForStoredLevel(engine::World& world, const scene::EnvironmentParts& parts);

}  // namespace app
