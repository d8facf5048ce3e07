// Building the puffs from particle bursts and swelling balls (colours and times in fun_values.h).
#include "scene/fun/fun_effects.h"

#include <cmath>
#include <string>

#include "engine/render/particle_burst.h"
#include "engine/world.h"
#include "scene/fun/fun_building.h"
#include "scene/fun/fun_values.h"
#include "scene/fun/puff_swell.h"
#include "scene/parts/burst_on_show.h"
#include "scene/parts/steady_emitter.h"

namespace scene {
namespace {

namespace fv = fun_values;
namespace fb = fun_building;
using engine::GameObject;
using engine::Primitive;
using engine::Vector3;

struct Burst {
  int count;
  engine::Color color;
  float speed;
  float lifetime;
  float gravity;
  float size;
  engine::ParticleShape shape;
};

// A child that throws out `burst` when it is shown.
GameObject& burstPart(GameObject& parent, const std::string& name, const Burst& burst) {
  GameObject& object = fb::joint(parent, name, Vector3(0.0f));
  auto& particles = object.addComponent<engine::ParticleBurst>();
  particles.count = burst.count;
  particles.color = burst.color;
  particles.speed = burst.speed;
  particles.lifetime = burst.lifetime;
  particles.gravity = burst.gravity;
  particles.size = burst.size;
  particles.shape = burst.shape;
  object.addComponent<BurstOnShow>();
  return object;
}

struct Ball {
  Vector3 at;
  float size;
};

}  // namespace

GameObject& buildFart(engine::World& world) {
  GameObject& fart = fb::propRoot(world, "Fart");
  fb::follow(fart, "Pelvis", fv::kFartOffset);
  // Smoke climbs slowly (negative gravity) and stays where it was let out, so a jumper on its way up
  // leaves a trail.
  // Balls rather than flat quads: a cloud has bulk, and shrinking reads as thinning smoke.
  GameObject& smoke =
      burstPart(fart, "Smoke", {12, fv::kFartGreen, 0.7f, 1.2f, -0.5f, 0.3f, engine::ParticleShape::Sphere});
  auto& trail = smoke.addComponent<SteadyEmitter>();
  trail.interval = 0.07f;
  trail.perPuff = 2;
  trail.duration = fv::kFartTrail;
  burstPart(fart, "Bits", {8, fv::kFartBrown, 1.2f, 0.8f, -0.3f, 0.14f, engine::ParticleShape::Sphere});

  GameObject& cloud = fb::joint(fart, "Cloud", Vector3(0.0f));
  auto& swell = cloud.addComponent<PuffSwell>();
  swell.growSeconds = 0.18f;
  swell.lifeSeconds = 1.8f;
  swell.drift = 0.35f;
  swell.rise = 0.25f;
  const Ball balls[] = {{{0.0f, 0.0f, -0.12f}, 0.5f},     {{0.16f, 0.12f, -0.3f}, 0.42f},
                        {{-0.16f, 0.06f, -0.26f}, 0.4f},  {{0.0f, 0.22f, -0.42f}, 0.36f},
                        {{0.06f, -0.12f, -0.38f}, 0.34f}, {{-0.08f, 0.1f, -0.55f}, 0.3f}};
  int n = 0;
  for (const Ball& ball : balls) {
    fb::shape(cloud, "Puff", ball.at, Primitive::Sphere, Vector3(ball.size),
              n++ % 2 == 0 ? fb::kFartGreen : fb::kFartBrown);
  }
  world.destroy(fart, fv::kFartLifetime);
  return fart;
}

GameObject& buildTransitionBurst(engine::World& world) {
  GameObject& explosion = fb::propRoot(world, "Explosion");
  // Flat sparks, unlit, so each keeps its full colour whichever way the light falls.
  for (const engine::Color& colour : fv::kExplosionColors) {
    burstPart(explosion, "Sparks", {16, colour, 4.0f, 0.8f, 3.0f, 0.22f, engine::ParticleShape::Quad});
  }
  // The poof: white balls round the middle, out in a blink and gone within the act's first moment.
  GameObject& poof = fb::joint(explosion, "Poof", Vector3(0.0f));
  auto& swell = poof.addComponent<PuffSwell>();
  swell.growSeconds = 0.12f;
  swell.lifeSeconds = 0.55f;
  swell.drift = 0.4f;
  swell.rise = 0.2f;
  constexpr int kBalls = 7;
  for (int i = 0; i < kBalls; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kBalls;
    const Vector3 at{0.32f * std::cos(angle), 0.4f * std::sin(angle), -0.15f};
    fb::shape(poof, "Ball", at, Primitive::Sphere, Vector3(i % 2 == 0 ? 0.7f : 0.55f), fb::kPoof);
  }
  fb::shape(poof, "Ball", Vector3(0.0f, 0.0f, -0.2f), Primitive::Sphere, Vector3(0.8f), fb::kPoof);
  world.destroy(explosion, fv::kExplosionLifetime);
  return explosion;
}

}  // namespace scene
