// Puffing at a steady beat.
#include "scene/parts/steady_emitter.h"

#include "engine/game_object.h"
#include "engine/render/particle_burst.h"
#include "engine/world.h"

namespace scene {

void SteadyEmitter::OnEnable() {
  shownFor_ = 0.0f;
  sincePuff_ = 0.0f;
}

void SteadyEmitter::Update() {
  const float dt = gameObject().world().time.deltaTime;
  shownFor_ += dt;
  sincePuff_ += dt;
  if ((duration > 0.0f && shownFor_ > duration) || sincePuff_ < interval) return;
  // At most one puff a frame: a long frame makes a thinner trail, never a clump.
  sincePuff_ = 0.0f;
  if (auto* burst = gameObject().getComponent<engine::ParticleBurst>()) burst->emit(perPuff);
}

}  // namespace scene
