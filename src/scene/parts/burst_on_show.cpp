// Emits the object's particle burst when the object is shown.
#include "scene/parts/burst_on_show.h"

#include "engine/game_object.h"
#include "engine/render/particle_burst.h"

namespace scene {

void BurstOnShow::OnEnable() {
  if (auto* burst = gameObject().getComponent<engine::ParticleBurst>()) burst->emit();
}

}  // namespace scene
