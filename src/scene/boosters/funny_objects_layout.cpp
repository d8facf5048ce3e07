// Placing the funny objects on the jumper's way.
#include "scene/boosters/funny_objects_layout.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace scene {

// Sets only the heights of up to three children, skipping missing ones; when no jumper is found by
// name, it lays them out as for a rising one.
void FunnyObjectsLayout::Awake() {
  const engine::GameObject* jumper = gameObject().world().findByName(jumperName);
  const bool rising = jumper == nullptr || jumper->transform().position().y < transform().position().y;
  engine::Transform& group = transform();
  for (int i = 0; i < 3; ++i) {
    engine::Transform* object = group.child(i);
    if (object == nullptr) continue;
    const float step = spacing * static_cast<float>(i);
    // With the defaults, rising gives -4.6, -3.0 and -1.4, falling 2.6, 4.2 and 5.8.
    object->localPosition.y = rising ? -topUnderVolume - 2.0f * spacing + step : lowestOverVolume + step;
  }
}

}  // namespace scene
