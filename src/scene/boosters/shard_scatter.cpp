// The flying pieces.
#include "scene/boosters/shard_scatter.h"

#include <glm/geometric.hpp>

#include "engine/transform.h"
#include "engine/world.h"

namespace scene {

// Gives each child a starting velocity from its offset, which Update then pulls down and
// integrates; velocities and children are matched by index, so the child order must not change in
// between.
void ShardScatter::Start() {
  velocities_.clear();
  for (const engine::Transform* piece : transform().children()) {
    engine::Vector3 out = piece->localPosition;
    out.y = 0.0f;
    // A piece at the very middle flies straight up.
    const engine::Vector3 away = glm::length(out) > 1e-4f ? glm::normalize(out) * speed : engine::Vector3(0.0f);
    // An offset of (3, 1, 4) gives (2.1, 2, 2.8) at the defaults: height plays no part in the
    // direction.
    velocities_.push_back(away + engine::Vector3(0.0f, lift, 0.0f));
  }
}

void ShardScatter::Update() {
  const float dt = gameObject().world().time.deltaTime;
  const auto& pieces = transform().children();
  for (size_t i = 0; i < pieces.size() && i < velocities_.size(); ++i) {
    velocities_[i].y -= gravity * dt;
    pieces[i]->localPosition += velocities_[i] * dt;
    pieces[i]->rotate({spin * dt, 0.0f, spin * 0.6f * dt});
  }
}

}  // namespace scene
