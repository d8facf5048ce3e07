// A puff of small coloured quads or balls thrown out from an object (smoke, sparks, confetti). Particles
// fly in world space from where they were emitted, fall with their gravity and fade out over their
// lifetime, all in scaled time: slow motion slows them, a frozen game freezes them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/ui_painter.h"

namespace engine {

enum class ParticleShape { Quad, Sphere };

class ParticleBurst : public Component {
 public:
  explicit ParticleBurst(GameObject& owner);

  int count = 16;
  Color color;
  // Scene units per second at emission, each particle in its own random direction.
  float speed = 2.0f;
  // Seconds of scaled time a particle lives.
  float lifetime = 1.0f;
  // Scene units per second squared, pulling down (negative: smoke that rises).
  float gravity = 0.0f;
  // Scene units across at birth: quads face the camera and fade out, balls shrink away.
  float size = 0.2f;
  ParticleShape shape = ParticleShape::Quad;

  // Throws out `count` particles (or `n`) from the object's current world position.
  void emit();
  void emit(int n);

  struct Particle {
    Vector3 position;
    float age;  // 0 at birth, 1 at the end of its life
  };
  // The particles alive now, in emission order.
  std::vector<Particle> particles() const;
  bool isPlaying() const { return !particles().empty(); }

 private:
  struct Emitted {
    Vector3 origin;
    Vector3 velocity;
    double bornAt;  // scaled seconds of the world's clock
    float lifetime;
    float gravity;
  };

  double now() const;
  Vector3 randomDirection();

  std::vector<Emitted> emitted_;
  // Its own generator, so bursts never move the game's random sequence.
  std::uint32_t randomState_;
};

}  // namespace engine
