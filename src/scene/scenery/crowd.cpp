// Building the crowd. The figures are simple (thighs, shins, body, head, two arms: six shapes, boxes and
// cylinders only) because the fog veils them by a third and they sit some 22 units from the camera: what
// reads there is colour and motion.
#include "scene/scenery/crowd.h"

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/mesh_shape.h"
#include "engine/render/materials.h"
#include "engine/world.h"
#include "presentation/spectator_controller.h"
#include "scene/scenery/environment_values.h"

namespace scene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::Primitive;
using engine::Vector3;
namespace values = environment_values;

// Varied shirts so the crowd looks festive through the fog, but none of the jumpers' own strong blue and
// red, so a jumper standing in front of the benches never blends into them.
constexpr std::array<Color, 6> kShirts{{{0.92f, 0.74f, 0.30f, 1.0f},
                                        {0.36f, 0.68f, 0.42f, 1.0f},
                                        {0.62f, 0.44f, 0.74f, 1.0f},
                                        {0.92f, 0.92f, 0.90f, 1.0f},
                                        {0.30f, 0.62f, 0.66f, 1.0f},
                                        {0.90f, 0.56f, 0.66f, 1.0f}}};
constexpr std::array<Color, 3> kSkins{{{0.96f, 0.78f, 0.64f, 1.0f},
                                       {0.78f, 0.56f, 0.40f, 1.0f},
                                       {0.50f, 0.34f, 0.24f, 1.0f}}};

std::string shirtMaterial(int i) { return "Spectator Shirt " + std::to_string(i % static_cast<int>(kShirts.size())); }
std::string skinMaterial(int i) { return "Spectator Skin " + std::to_string(i % static_cast<int>(kSkins.size())); }
constexpr const char* kTrousers = "Spectator Trousers";
constexpr const char* kStand = "Crowd Stand";
constexpr const char* kBanner = "Crowd Banner";

// A seated figure's parts: joints and sizes in scene units at scale 1; the head's top is 1.4 up.
constexpr float kHip = 0.12f;       // above the seat
constexpr float kShoulder = 0.48f;  // above the hip
constexpr float kNeck = 0.58f;      // above the hip
constexpr float kArmLength = 0.56f;

// Scrambles a seat number into well-spread bits, so the crowd's variety is the same every run and never
// draws from the game's random numbers.
std::uint32_t scramble(std::uint32_t seat) {
  seat ^= seat >> 16;
  seat *= 0x7feb352du;
  seat ^= seat >> 15;
  seat *= 0x846ca68bu;
  return seat ^ (seat >> 16);
}

float share(std::uint32_t bits) { return static_cast<float>(bits & 0xffffu) / 65535.0f; }

GameObject& part(engine::World& world, const char* name, GameObject& parent, Vector3 joint) {
  GameObject& bone = world.createObject(name, &parent);
  bone.transform().localPosition = joint;
  return bone;
}

// Red, white and blue blocks repeating along the banner.
std::shared_ptr<const engine::Picture> bannerStripes() {
  static const auto picture = [] {
    auto stripes = std::make_shared<engine::Picture>();
    stripes->width = 48;
    stripes->height = 8;
    const std::uint8_t colours[3][3] = {{226, 72, 64}, {245, 242, 232}, {62, 118, 214}};
    for (int y = 0; y < stripes->height; ++y) {
      for (int x = 0; x < stripes->width; ++x) {
        const std::uint8_t* c = colours[x / 16];
        stripes->rgba.insert(stripes->rgba.end(), {c[0], c[1], c[2], 255});
      }
    }
    return std::shared_ptr<const engine::Picture>(stripes);
  }();
  return picture;
}

}  // namespace

engine::Loaded<engine::AnimatorController> loadSpectatorController(const std::string& assetsFolder) {
  return engine::loadAnimatorController(
      engine::combinePath(engine::combinePath(assetsFolder, "animation"), "spectator.controller.json"));
}

void defineCrowdMaterials(engine::World& world) {
  engine::Materials& materials = engine::Materials::of(world);
  for (int i = 0; i < static_cast<int>(kShirts.size()); ++i) materials.define(shirtMaterial(i), {kShirts[i], nullptr});
  for (int i = 0; i < static_cast<int>(kSkins.size()); ++i) materials.define(skinMaterial(i), {kSkins[i], nullptr});
  materials.define(kTrousers, {{0.22f, 0.24f, 0.34f, 1.0f}, nullptr});
  materials.define(kStand, {{0.62f, 0.46f, 0.32f, 1.0f}, nullptr});
  // Nine red-white-blue repeats along the banner's length.
  materials.define(kBanner, {{1.0f, 1.0f, 1.0f, 1.0f}, bannerStripes(), {9.0f, 1.0f}});
}

GameObject& buildSpectator(engine::World& world, const std::string& name, int shirt, int skin,
                           std::shared_ptr<const engine::AnimatorController> controller) {
  GameObject& root = world.createObject(name);
  // The figure is built facing its local +z; turned round, it faces the camera.
  root.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});

  // "Figure" sits on the seat: a bounce lifts the whole body off it.
  const float seat = values::kSeatHeight;
  GameObject& figure = part(world, "Figure", root, {0.0f, seat, 0.0f});
  GameObject& thighs = part(world, "Thighs", figure, Vector3(0.0f));
  thighs.addComponent<MeshShape>(Primitive::Box, Vector3(0.34f, 0.15f, 0.42f), kTrousers, Vector3(0.0f, 0.07f, 0.18f));
  GameObject& shins = part(world, "Shins", figure, Vector3(0.0f));
  shins.addComponent<MeshShape>(Primitive::Box, Vector3(0.30f, seat + 0.08f, 0.13f), kTrousers,
                                Vector3(0.0f, (0.08f - seat) / 2.0f, 0.36f));
  GameObject& body = part(world, "Body", figure, {0.0f, kHip, 0.0f});
  body.addComponent<MeshShape>(Primitive::Cylinder, Vector3(0.40f, 0.60f, 0.26f), shirtMaterial(shirt),
                               Vector3(0.0f, 0.28f, 0.0f));
  GameObject& head = part(world, "Head", body, {0.0f, kNeck, 0.0f});
  // The head is a short cylinder facing the camera: a round face from the front at an eighth of a ball's
  // triangles (fifty heads of balls cost the software renderer more than the rest of the scene).
  GameObject& face = part(world, "Face", head, {0.0f, 0.14f, 0.0f});
  face.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  face.addComponent<MeshShape>(Primitive::Cylinder, Vector3(0.27f, 0.22f, 0.27f), skinMaterial(skin));
  for (const auto& [bone, side] : {std::pair{"Arm L", -1.0f}, std::pair{"Arm R", 1.0f}}) {
    GameObject& arm = part(world, bone, body, {side * 0.25f, kShoulder, 0.0f});
    arm.addComponent<MeshShape>(Primitive::Box, Vector3(0.10f, kArmLength, 0.10f), skinMaterial(skin),
                                Vector3(0.0f, -kArmLength / 2.0f + 0.04f, 0.0f));
  }

  auto& spectator = root.addComponent<presentation::SpectatorController>();
  if (controller) {
    auto& animator = root.addComponent<engine::Animator>(std::move(controller));
    animator.posedForTheEyeOnly = true;
    spectator.anim = animator;
  }
  return root;
}

GameObject& buildCrowd(engine::World& world, std::shared_ptr<const engine::AnimatorController> controller) {
  GameObject& crowd = world.createObject("Crowd");
  crowd.transform().localPosition = {0.0f, values::kGroundHeight, 0.0f};

  const float width = 2.0f * values::kCrowdHalfWidth + 1.0f;
  for (const float rowZ : {values::kFrontRowZ, values::kBackRowZ}) {
    GameObject& bench = world.createObject("Bench", &crowd);
    bench.transform().localPosition = {0.0f, values::kSeatHeight / 2.0f, rowZ + 0.12f};
    bench.addComponent<MeshShape>(Primitive::Box, Vector3(width, values::kSeatHeight, 0.45f), kStand);
  }

  GameObject& banner = world.createObject("Banner", &crowd);
  banner.transform().localPosition = {0.0f, values::kBannerHeight / 2.0f, values::kBannerZ};
  banner.addComponent<MeshShape>(Primitive::Box, Vector3(width, values::kBannerHeight, 0.08f), kBanner);

  int seat = 0;
  for (int row = 0; row < 2; ++row) {
    const float z = row == 0 ? values::kFrontRowZ : values::kBackRowZ;
    // The back row sits between the shoulders of the front one, so every face is seen.
    const float offset = row == 0 ? 0.0f : values::kSpectatorSpacing / 2.0f;
    for (float x = -values::kCrowdHalfWidth + offset; x <= values::kCrowdHalfWidth; x += values::kSpectatorSpacing) {
      const std::uint32_t bits = scramble(static_cast<std::uint32_t>(seat));
      GameObject& spectator = buildSpectator(world, "Spectator " + std::to_string(seat + 1),
                                             static_cast<int>(bits % kShirts.size()),
                                             static_cast<int>((bits >> 8) % kSkins.size()), controller);
      spectator.transform().setParent(&crowd.transform(), false);
      const float jitter = (share(bits >> 12) - 0.5f) * 0.25f;
      const float scale = values::kSpectatorScale * (0.94f + 0.10f * share(bits >> 4));
      spectator.transform().localPosition = {x + jitter, 0.0f, z};
      spectator.transform().localScale = Vector3(scale);
      ++seat;
    }
  }
  return crowd;
}

}  // namespace scene
