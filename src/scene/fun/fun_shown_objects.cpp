// The two objects the fun acts show on the jumper rather than make: the wizard's cast and the pee stream.
// Both wait hidden under the jumper from the scene's start (sizes and colours in fun_values.h).
#include <cmath>
#include <string>

#include "engine/render/particle_burst.h"
#include "engine/world.h"
#include "scene/boosters/blade_spinner.h"
#include "scene/fun/face_camera.h"
#include "scene/fun/fun_building.h"
#include "scene/fun/fun_props.h"
#include "scene/fun/fun_values.h"
#include "scene/fun/stream_flow.h"
#include "scene/parts/burst_on_show.h"
#include "scene/parts/steady_emitter.h"

namespace scene {
namespace {

namespace fv = fun_values;
namespace fb = fun_building;
using engine::GameObject;
using engine::Primitive;
using engine::Vector3;

constexpr float kPi = 3.14159265f;

GameObject& shownRoot(engine::World& world, GameObject& jumper, const std::string& name) {
  GameObject& root = world.createObject(name, &jumper);
  root.tag = fb::kFunTag;
  root.transform().localPosition = Vector3(0.0f);
  return root;
}

engine::ParticleBurst& sparkles(GameObject& object, engine::Color colour, int count, float speed, float lifetime,
                                float gravity, float size) {
  auto& burst = object.addComponent<engine::ParticleBurst>();
  burst.count = count;
  burst.color = colour;
  burst.speed = speed;
  burst.lifetime = lifetime;
  burst.gravity = gravity;
  burst.size = size;
  return burst;
}

// A tall cone of stacked discs, each bent a little further back than the one below it, with gold stars.
void wizardHat(GameObject& stuff) {
  GameObject& hat = fb::joint(stuff, "Wizard Hat", Vector3(0.0f));
  fb::follow(hat, "Head", fv::kWizardHatOffset, fv::kWizardHatTilt);
  fb::shape(hat, "Brim", Vector3(0.0f), Primitive::Cylinder, {0.54f, 0.03f, 0.54f}, fb::kWizardPurple);
  fb::shape(hat, "Band", {0.0f, 0.045f, 0.0f}, Primitive::Torus, {0.37f, 0.05f, 0.37f}, fb::kWizardGold);
  GameObject* below = &hat;
  for (int i = 0; i < fv::kWizardHatSteps; ++i) {
    const float width = fv::kWizardHatWidth * (1.0f - static_cast<float>(i) / (fv::kWizardHatSteps + 0.5f));
    GameObject& step = fb::joint(*below, "Step", {0.0f, i == 0 ? 0.015f : fv::kWizardHatStep, 0.0f});
    if (i > 0) step.transform().setLocalEulerAngles({-fv::kWizardHatBend, 0.0f, 0.0f});
    fb::shape(step, "Cone", {0.0f, fv::kWizardHatStep / 2.0f, 0.0f}, Primitive::Cylinder,
              {width, fv::kWizardHatStep + 0.005f, width}, fb::kWizardPurple);
    // A star on the front, one on each side, up the cone.
    const float r = width / 2.0f;
    const Vector3 starAt[] = {{0.0f, 0.0f, r}, {r, 0.0f, 0.0f}, {-r, 0.0f, 0.0f}};
    if (i >= 1 && i <= 3) {
      const Vector3 at = starAt[i - 1] + Vector3(0.0f, fv::kWizardHatStep / 2.0f, 0.0f);
      fb::shape(step, "Star", at, Primitive::Sphere, Vector3(0.065f), fb::kWizardGold);
    }
    below = &step;
  }
  fb::shape(*below, "Tip", {0.0f, fv::kWizardHatStep + 0.02f, 0.0f}, Primitive::Sphere, Vector3(0.075f),
            fb::kWizardGold);
}

// The wand in the right fist, along the line of the forearm, its glowing tip giving off sparkles.
void wand(GameObject& stuff) {
  GameObject& wand = fb::joint(stuff, "Wand", Vector3(0.0f));
  fb::follow(wand, "Hand R", {0.0f, -0.07f, 0.0f});
  fb::shape(wand, "Stick", {0.0f, -fv::kWandLength / 2.0f, 0.0f}, Primitive::Cylinder,
            {fv::kWandWidth, fv::kWandLength, fv::kWandWidth}, fb::kWandWood);
  fb::shape(wand, "Glow", {0.0f, -fv::kWandLength, 0.0f}, Primitive::Sphere, Vector3(fv::kWandTip), fb::kWandGlow);
  for (const engine::Color& colour : {fv::kWandGlow, fv::kMagicCyan}) {
    GameObject& spark = fb::joint(wand, "Sparkles", {0.0f, -fv::kWandLength, 0.0f});
    sparkles(spark, colour, 6, 0.9f, 0.6f, -0.4f, 0.14f);
    auto& emitter = spark.addComponent<SteadyEmitter>();
    emitter.interval = 0.06f;
    emitter.perPuff = 2;
  }
}

// A bar of the circle's figure between two points of its plane (the ring's x-z plane).
void bar(GameObject& circle, const char* name, Vector3 from, Vector3 to, Vector3 thickness, const char* material) {
  const Vector3 along = to - from;
  GameObject& piece = fb::shape(circle, name, (from + to) * 0.5f, Primitive::Box,
                                {glm::length(along), thickness.y, thickness.z}, material);
  piece.transform().setLocalEulerAngles({0.0f, std::atan2(-along.z, along.x) * 180.0f / kPi, 0.0f});
}

// Two glowing rings with a six-pointed star inside and runes between them, turning slowly in the picture's
// plane behind the wizard, and a burst of violet each time the cast begins.
void magicCircle(GameObject& stuff) {
  GameObject& holder = fb::joint(stuff, "Magic Circle", {0.0f, fv::kCircleHeight, 0.0f});
  holder.addComponent<FaceCamera>();
  // The holder's front faces the camera, so behind the wizard is its -z; the ring's axis turns to match.
  GameObject& circle = fb::joint(holder, "Circle", {0.0f, 0.0f, -fv::kCircleBehind});
  circle.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  circle.addComponent<BladeSpinner>().degreesPerSecond = fv::kCircleSpin;
  const float d = fv::kCircleDiameter;
  fb::shape(circle, "Outer Ring", Vector3(0.0f), Primitive::Torus, {d, 0.08f, d}, fb::kMagicViolet);
  fb::shape(circle, "Inner Ring", Vector3(0.0f), Primitive::Torus, {d * 0.8f, 0.05f, d * 0.8f}, fb::kMagicViolet);
  const float star = d * 0.39f;
  auto point = [star](float degrees) {
    const float a = degrees * kPi / 180.0f;
    return Vector3(star * std::cos(a), 0.0f, star * std::sin(a));
  };
  for (const float turn : {90.0f, 270.0f}) {
    for (int k = 0; k < 3; ++k) {
      const float a = turn + 120.0f * static_cast<float>(k);
      bar(circle, "Star Line", point(a), point(a + 120.0f), {0.0f, 0.03f, 0.04f}, fb::kMagicCyan);
    }
  }
  const float runeRadius = d * 0.45f;
  for (int i = 0; i < fv::kRunes; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / fv::kRunes;
    const Vector3 at{runeRadius * std::cos(a), 0.0f, runeRadius * std::sin(a)};
    const Vector3 size = i % 2 == 0 ? Vector3(0.1f, 0.03f, 0.06f) : Vector3(0.05f, 0.03f, 0.11f);
    GameObject& rune = fb::shape(circle, "Rune", at, Primitive::Box, size, fb::kMagicCyan);
    rune.transform().setLocalEulerAngles({0.0f, -a * 180.0f / kPi, 0.0f});
  }
  GameObject& burst = fb::joint(holder, "Cast Burst", Vector3(0.0f));
  sparkles(burst, fv::kMagicViolet, 30, 2.5f, 0.9f, 0.0f, 0.16f);
  burst.addComponent<BurstOnShow>();
}

}  // namespace

GameObject& zorvelKastStuff(engine::World& world, GameObject& jumper) {
  // Built as one piece, so its behaviours wake with their settings made and it waits hidden.
  world.beginBuild();
  GameObject& stuff = shownRoot(world, jumper, "Zorvel Kast");
  wizardHat(stuff);
  wand(stuff);
  magicCircle(stuff);
  stuff.setActive(false);
  world.endBuild();
  return stuff;
}

GameObject& peeObject(engine::World& world, GameObject& jumper) {
  world.beginBuild();
  GameObject& pee = shownRoot(world, jumper, "Pee");
  fb::follow(pee, "Pelvis", fv::kPeeOffset);
  GameObject& stream = fb::joint(pee, "Stream", Vector3(0.0f));
  auto& flow = stream.addComponent<StreamFlow>();
  flow.launch = fv::kPeeLaunch;
  flow.seconds = fv::kPeeFlight;
  flow.flowsPerSecond = fv::kPeeFlows;
  for (int i = 0; i < fv::kPeeDrops; ++i) {
    fb::shape(stream, "Drop", Vector3(0.0f), Primitive::Sphere, Vector3(fv::kPeeDrop), fb::kPee);
  }
  // Where the arc ends, drops keep falling away on their own, so the stream does not stop in mid-air.
  GameObject& drips = fb::joint(pee, "Drips", flow.pointAt(fv::kPeeFlight));
  sparkles(drips, fv::kPeeYellow, 1, 0.4f, 0.5f, 9.81f, 0.08f).shape = engine::ParticleShape::Sphere;
  auto& dripping = drips.addComponent<SteadyEmitter>();
  dripping.interval = 0.04f;
  dripping.perPuff = 1;
  pee.setActive(false);
  world.endBuild();
  return pee;
}

}  // namespace scene
