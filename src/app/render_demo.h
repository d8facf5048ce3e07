// `seesaw --demo render`: a small scene that shows everything the renderer draws (each primitive, a
// textured ground, the light, fog over distance, a particle burst) and the UI pass (fills, text, emoji).
#pragma once

namespace engine {
class World;
}

namespace app {

void buildRenderDemo(engine::World& world);

}  // namespace app
