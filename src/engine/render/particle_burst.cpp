// Particle bursts: each particle's flight is a closed-form parabola of its age, so nothing needs stepping.
#include "engine/render/particle_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

ParticleBurst::ParticleBurst(GameObject& owner)
    : Component(owner), randomState_(static_cast<std::uint32_t>(instanceId() * 2654435761u) | 1u) {}

double ParticleBurst::now() const { return gameObject().world().time.time; }

Vector3 ParticleBurst::randomDirection() {
  auto next = [this] {
    // xorshift32: cheap and the same on every machine.
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    return static_cast<float>(randomState_ % 1000000u) / 1000000.0f;
  };
  // Uniform on the sphere: height uniform in [-1, 1], angle uniform around it.
  const float y = next() * 2.0f - 1.0f;
  const float angle = next() * 2.0f * std::numbers::pi_v<float>;
  const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
  return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

void ParticleBurst::emit() { emit(count); }

void ParticleBurst::emit(int n) {
  const double time = now();
  std::erase_if(emitted_, [&](const Emitted& e) { return time - e.bornAt >= e.lifetime; });
  const Vector3 origin = transform().position();
  for (int i = 0; i < n; ++i) emitted_.push_back({origin, randomDirection() * speed, time, lifetime, gravity});
}

std::vector<ParticleBurst::Particle> ParticleBurst::particles() const {
  const double time = now();
  std::vector<Particle> alive;
  for (const Emitted& e : emitted_) {
    const float t = static_cast<float>(time - e.bornAt);
    if (t < 0.0f || t >= e.lifetime) continue;
    const Vector3 position = e.origin + e.velocity * t + Vector3(0.0f, -0.5f * e.gravity * t * t, 0.0f);
    alive.push_back({position, t / e.lifetime});
  }
  return alive;
}

}  // namespace engine
