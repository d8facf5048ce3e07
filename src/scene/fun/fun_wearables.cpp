// Building the worn props out of primitives. Sizes and colours are in fun_values.h; each prop is built in
// the frame of the bone it follows (the rig faces +z, its right side is +x).
#include "scene/fun/fun_wearables.h"

#include <cmath>
#include <string>

#include "engine/world.h"
#include "scene/fun/fun_building.h"
#include "scene/fun/fun_values.h"

namespace scene {
namespace {

namespace fv = fun_values;
namespace fb = fun_building;
using engine::GameObject;
using engine::Primitive;
using engine::Vector3;

// The cape: strips hung on a curve round the back of the shoulders, each turned to face out from it, a top
// piece and a hem piece, each swinging out from the body about its upper edge.
void capeStrips(GameObject& cape) {
  for (int i = 0; i < fv::kCapeStrips; ++i) {
    const float across = static_cast<float>(i) / static_cast<float>(fv::kCapeStrips - 1) * 2.0f - 1.0f;
    const float around = glm::radians(across * fv::kCapeAround);
    GameObject& top = fb::joint(cape, "Cape Strip",
                                {fv::kCapeRound.x * std::sin(around), 0.0f, -fv::kCapeRound.y * std::cos(around)});
    // Turned so its -z points away from the body: a swing about its x then lifts its lower edge outward.
    top.transform().setLocalEulerAngles({0.0f, -glm::degrees(around), 0.0f});
    const float ripple = fv::kCapeRipple * std::abs(across) * static_cast<float>(fv::kCapeStrips / 2);
    fb::flap(top, {1.0f, 0.0f, 0.0f}, fv::kCapeFlare, fv::kCapeFlutter, fv::kCapeBeats, -ripple);
    fb::shape(top, "Cloth", {0.0f, -fv::kCapeTop.y / 2.0f, 0.0f}, Primitive::Box, fv::kCapeTop, fb::kCape);
    GameObject& hem = fb::joint(top, "Cape Hem", {0.0f, -fv::kCapeTop.y, 0.0f});
    fb::flap(hem, {1.0f, 0.0f, 0.0f}, fv::kCapeHemFlare, fv::kCapeHemFlutter, fv::kCapeBeats, -ripple - 0.2f);
    fb::shape(hem, "Cloth", {0.0f, -fv::kCapeHem.y / 2.0f, 0.0f}, Primitive::Box, fv::kCapeHem, fb::kCape);
  }
}

// One wing, the right one; the left is its mirror image. Built along +x from the shoulder blade: a soft
// rounded arm tapering to the tip, a row of coverts under it, and long feathers hanging from it, fanning out
// and growing towards the tip.
void wing(GameObject& beat) {
  const float span = fv::kWingSpan;
  const Vector3 arm[] = {{0.5f, 0.2f, 0.1f}, {0.45f, 0.16f, 0.08f}, {0.36f, 0.12f, 0.07f}};
  float x = 0.0f;
  for (const Vector3& piece : arm) {
    fb::shape(beat, "Arm", {x + piece.x / 2.0f, 0.03f + 0.06f * x / span, 0.0f}, Primitive::Sphere, piece,
              fb::kFeather);
    x += piece.x * 0.7f;
  }
  constexpr int kCoverts = 4;
  for (int i = 0; i < kCoverts; ++i) {
    const float at = 0.16f + static_cast<float>(i) * 0.25f;
    fb::shape(beat, "Covert", {at, -0.1f, 0.015f}, Primitive::Sphere, {0.3f, 0.3f, 0.05f}, fb::kFeather);
  }
  for (int i = 0; i < fv::kFeathers; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(fv::kFeathers - 1);
    const float length = fv::kFeatherLength + static_cast<float>(i) * fv::kFeatherGrowth;
    GameObject& root = fb::joint(beat, "Feather", {0.1f + along * (span - 0.15f), -0.02f, 0.0f});
    root.transform().setLocalEulerAngles({0.0f, 0.0f, 6.0f + 36.0f * along});
    // The outer feathers, the primaries, are darker: the wing keeps an edge against a pale sky.
    fb::shape(root, "Vane", {0.0f, -length / 2.0f, 0.0f}, Primitive::Sphere, {fv::kFeatherWidth, length, 0.03f},
              along > 0.6f ? fb::kFeatherTip : fb::kFeather);
  }
}

}  // namespace

GameObject& buildDancerHat(engine::World& world) {
  GameObject& hat = fb::propRoot(world, "Hat");
  fb::follow(hat, "Head", fv::kHatOffset, fv::kHatTilt);
  fb::shape(hat, "Brim", Vector3(0.0f), Primitive::Cylinder, fv::kHatBrim, fb::kHat);
  fb::shape(hat, "Band", {0.0f, 0.04f, 0.0f}, Primitive::Cylinder, fv::kHatBand, fb::kHatBand);
  fb::shape(hat, "Crown", {0.0f, fv::kHatBrim.y / 2.0f + fv::kHatCrown.y / 2.0f, 0.0f}, Primitive::Cylinder,
            fv::kHatCrown, fb::kHat);
  return hat;
}

GameObject& buildHeroCape(engine::World& world) {
  GameObject& cape = fb::propRoot(world, "Cape");
  fb::follow(cape, "Torso", fv::kCapeOffset);
  for (const float side : {-1.0f, 1.0f}) {
    fb::shape(cape, "Clasp", {side * 0.12f, -0.02f, 0.1f}, Primitive::Sphere, Vector3(fv::kClaspSize), fb::kHeroYellow);
  }
  // The badge on the chest: a yellow diamond with a red one inside.
  GameObject& badge = fb::shape(cape, "Badge", {0.0f, -0.16f, 0.115f}, Primitive::Box,
                                {fv::kEmblemSize, fv::kEmblemSize, 0.02f}, fb::kHeroYellow);
  badge.transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
  fb::shape(badge, "Mark", {0.0f, 0.0f, 0.012f}, Primitive::Box,
            {fv::kEmblemSize * 0.55f, fv::kEmblemSize * 0.55f, 0.02f}, fb::kCape);
  capeStrips(cape);
  return cape;
}

GameObject& buildBalloon(engine::World& world) {
  GameObject& balloon = fb::propRoot(world, "Balloon");
  // Bobs about the hands that hold the string.
  GameObject& sway = fb::joint(balloon, "Sway", {0.0f, 0.1f, 0.0f});
  fb::flap(sway, {0.0f, 0.0f, 1.0f}, 0.0f, fv::kBalloonSway, fv::kBalloonSwayBeats);
  fb::shape(sway, "String", {0.0f, fv::kStringLength / 2.0f, 0.0f}, Primitive::Cylinder,
            {fv::kStringWidth, fv::kStringLength, fv::kStringWidth}, fb::kString);
  fb::shape(sway, "Knot", {0.0f, fv::kStringLength + 0.03f, 0.0f}, Primitive::Sphere, {0.14f, 0.1f, 0.14f},
            fb::kBalloon);
  fb::shape(sway, "Body", {0.0f, fv::kBalloonBodyHeight, 0.0f}, Primitive::Sphere, fv::kBalloonBody, fb::kBalloon);
  // A glint on the upper side towards the camera (the root is made unturned, so its -z faces the camera).
  GameObject& shine = fb::shape(sway, "Shine", {-0.21f, fv::kBalloonBodyHeight + 0.22f, -0.46f}, Primitive::Sphere,
                                {0.2f, 0.32f, 0.08f}, fb::kBalloonShine);
  shine.transform().setLocalEulerAngles({-20.0f, -155.0f, 25.0f});
  return balloon;
}

GameObject& buildWings(engine::World& world) {
  GameObject& wings = fb::propRoot(world, "Wings");
  fb::follow(wings, "Torso", fv::kWingsOffset);
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& mirror = fb::joint(wings, side < 0.0f ? "Wing L" : "Wing R", Vector3(0.0f));
    mirror.transform().localScale = {side, 1.0f, 1.0f};
    GameObject& shoulder = fb::joint(mirror, "Shoulder", {0.07f, 0.0f, 0.0f});
    shoulder.transform().setLocalEulerAngles({0.0f, fv::kWingSweep, 0.0f});
    GameObject& beat = fb::joint(shoulder, "Beat", Vector3(0.0f));
    fb::flap(beat, {0.0f, 0.0f, 1.0f}, fv::kWingRaise, fv::kWingBeat, fv::kWingBeats);
    wing(beat);
  }
  return wings;
}

}  // namespace scene
