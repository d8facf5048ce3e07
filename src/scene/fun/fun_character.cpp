// Dressing the acrobat rig as a clown: white face, red nose, orange tufts, a party hat, a ruff, polka buttons
// and big red shoes, in a purple suit that stands out from both jumpers' blue and red.
#include "scene/fun/fun_character.h"

#include <string>

#include "engine/mesh_shape.h"
#include "engine/render/materials.h"
#include "engine/render/particle_burst.h"
#include "engine/world.h"
#include "scene/jumpers/acrobat_rig.h"
#include "scene/parts/burst_on_show.h"

namespace scene {
namespace {

using engine::GameObject;
using engine::Primitive;
using engine::Vector3;

constexpr const char* kSuit = "Fun Clown Suit";
constexpr const char* kFace = "Fun Clown Face";
constexpr const char* kNose = "Fun Clown Nose";
constexpr const char* kHair = "Fun Clown Hair";
constexpr const char* kRuff = "Fun Clown Ruff";
constexpr const char* kDots = "Fun Clown Dots";

// A little larger than a jumper, and the head much larger: read at once as someone else in its place.
constexpr float kCharacterScale = 1.25f;
constexpr float kHeadScale = 1.7f;
// Degrees: arms flung up and out ("ta-da"), legs a little apart, forearms bent in.
constexpr float kArmsUp = 140.0f;
constexpr float kElbowBend = 25.0f;
constexpr float kLegsApart = 8.0f;
// The puff it appears in: white smoke rising a little as it fades.
constexpr int kPuffCount = 36;
constexpr float kPuffSpeed = 2.4f;
constexpr float kPuffLifetime = 0.8f;
constexpr float kPuffSize = 0.45f;

void defineMaterials(engine::World& world) {
  engine::Materials& materials = engine::Materials::of(world);
  const std::pair<const char*, engine::Color> colours[] = {
      {kSuit, {0.62f, 0.28f, 0.92f, 1.0f}}, {kFace, {0.98f, 0.97f, 0.95f, 1.0f}}, {kNose, {0.95f, 0.12f, 0.14f, 1.0f}},
      {kHair, {1.0f, 0.5f, 0.08f, 1.0f}},   {kRuff, {1.0f, 0.86f, 0.2f, 1.0f}},   {kDots, {0.3f, 0.9f, 0.45f, 1.0f}},
  };
  for (const auto& [name, colour] : colours) {
    if (!materials.has(name)) materials.define(name, {colour, nullptr, {1.0f, 1.0f}});
  }
}

GameObject* bone(GameObject& rig, std::string_view name) {
  for (engine::Transform* child : rig.transform().children()) {
    if (child->gameObject().name == name) return &child->gameObject();
    if (GameObject* found = bone(child->gameObject(), name)) return found;
  }
  return nullptr;
}

void add(GameObject& parent, const std::string& name, Primitive primitive, Vector3 at, Vector3 size,
         std::string_view material) {
  GameObject& part = parent.world().createObject(name, &parent);
  part.transform().localPosition = at;
  part.addComponent<engine::MeshShape>(primitive, size, std::string(material));
}

void setMaterial(GameObject* part, const char* material) {
  if (part == nullptr) return;
  if (auto* shape = part->getComponent<engine::MeshShape>()) shape->material = material;
}

void turn(GameObject* part, Vector3 degrees) {
  if (part != nullptr) part->transform().setLocalEulerAngles(degrees);
}

// The head's extras, in the head bone's frame (its neck at the origin, the face towards +z), before the
// head's own scale.
void dressHead(GameObject& head) {
  setMaterial(&head, kFace);
  add(head, "Nose", Primitive::Sphere, {0.0f, 0.11f, 0.125f}, Vector3(0.075f), kNose);
  for (const float side : {-1.0f, 1.0f}) {
    add(head, "Tuft", Primitive::Sphere, {side * 0.12f, 0.14f, -0.01f}, {0.1f, 0.12f, 0.12f}, kHair);
    add(head, "Eye", Primitive::Sphere, {side * 0.045f, 0.155f, 0.112f}, Vector3(0.03f), kShoeMaterial);
  }
  // A party hat: three narrowing drums and a pompom.
  add(head, "Hat Brim", Primitive::Cylinder, {0.0f, 0.255f, 0.0f}, {0.15f, 0.04f, 0.15f}, kSuit);
  add(head, "Hat Middle", Primitive::Cylinder, {0.0f, 0.29f, 0.0f}, {0.1f, 0.05f, 0.1f}, kRuff);
  add(head, "Hat Top", Primitive::Cylinder, {0.0f, 0.33f, 0.0f}, {0.05f, 0.05f, 0.05f}, kSuit);
  add(head, "Pompom", Primitive::Sphere, {0.0f, 0.37f, 0.0f}, Vector3(0.06f), kFace);
}

}  // namespace

GameObject& buildFunCharacter(engine::World& world) {
  defineMaterials(world);
  GameObject& root = world.createObject("Fun Character");
  GameObject& clown = buildAcrobatRig(world, "Clown", kSuit);
  clown.transform().setParent(&root.transform(), false);
  // The rig faces its +z; the camera looks along +z from in front of the see-saw, so the clown turns round.
  clown.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  clown.transform().localScale = Vector3(kCharacterScale);

  if (GameObject* head = bone(clown, "Head")) {
    head->transform().localScale = Vector3(kHeadScale);
    dressHead(*head);
  }
  if (GameObject* torso = bone(clown, "Torso")) {
    add(*torso, "Ruff", Primitive::Torus, {0.0f, 0.47f, 0.0f}, {0.4f, 0.08f, 0.32f}, kRuff);
    for (const float height : {0.16f, 0.3f})
      add(*torso, "Polka Button", Primitive::Sphere, {0.0f, height, 0.1f}, Vector3(0.06f), kDots);
  }
  turn(bone(clown, "Upper Arm L"), {0.0f, 0.0f, -kArmsUp});
  turn(bone(clown, "Upper Arm R"), {0.0f, 0.0f, kArmsUp});
  turn(bone(clown, "Lower Arm L"), {0.0f, 0.0f, kElbowBend});
  turn(bone(clown, "Lower Arm R"), {0.0f, 0.0f, -kElbowBend});
  turn(bone(clown, "Upper Leg L"), {0.0f, 0.0f, -kLegsApart});
  turn(bone(clown, "Upper Leg R"), {0.0f, 0.0f, kLegsApart});
  for (const char* foot : {"Foot L", "Foot R"}) {
    GameObject* shoe = bone(clown, foot);
    setMaterial(shoe, kNose);
    if (shoe != nullptr) shoe->transform().localScale = {1.4f, 1.3f, 1.8f};
  }

  GameObject& puff = world.createObject("Puff", &root);
  puff.transform().localPosition = {0.0f, 1.0f, 0.0f};
  auto& smoke = puff.addComponent<engine::ParticleBurst>();
  smoke.count = kPuffCount;
  smoke.color = {1.0f, 1.0f, 1.0f, 0.9f};
  smoke.speed = kPuffSpeed;
  smoke.lifetime = kPuffLifetime;
  smoke.gravity = -0.6f;
  smoke.size = kPuffSize;
  puff.addComponent<BurstOnShow>();
  return root;
}

}  // namespace scene
