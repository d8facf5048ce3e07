// The funny objects' steady sink.
#include "fun/three_funny_objects.h"

#include "engine/world.h"

namespace fun {

void ThreeFunnyObjects::FixedUpdate() {
  const float step = gameObject().world().time.fixedDeltaTime;
  transform().translate({0.0f, -speed * step, 0.0f}, engine::Space::Self);
}

}  // namespace fun
