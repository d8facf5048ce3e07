// The acrobat rig's proportions and parts. Sizes are scene units (the rig is 1.8 tall); chosen so the
// side camera sees a clear silhouette: a slim trunk, long limbs, a big head and feet pointing forward.
#include "scene/jumpers/acrobat_rig.h"

#include <string>

#include "engine/mesh_shape.h"
#include "engine/world.h"

namespace scene {
namespace {

using engine::Primitive;
using engine::Vector3;

enum class Dress { Costume, Skin, Shoe };

struct Bone {
  std::string_view name;
  std::string_view parent;  // empty: the root
  Vector3 joint;            // the bone's origin in its parent's frame
  Primitive primitive;
  Vector3 size;
  Vector3 center;  // the shape's centre in the bone's own frame
  Dress dress;
};

// Heights of the joints above the feet: ankle 0.08, knee 0.52, hip 0.96, waist 1.06, shoulder 1.48,
// neck 1.56, top of the head 1.80. A hanging arm reaches mid-thigh (fingertips at 0.82).
constexpr float kHipHeight = 0.96f;
constexpr float kThigh = 0.44f;
constexpr float kShin = 0.44f;
constexpr float kUpperArm = 0.30f;
constexpr float kForearm = 0.26f;
constexpr float kHeadSize = 0.24f;

constexpr Bone kBones[] = {
    {"Pelvis", "", {0, kHipHeight, 0}, Primitive::Box, {0.30f, 0.18f, 0.18f}, {0, 0.03f, 0}, Dress::Costume},
    {"Torso", "Pelvis", {0, 0.10f, 0}, Primitive::Capsule, {0.34f, 0.50f, 0.20f}, {0, 0.22f, 0}, Dress::Costume},
    {"Head",
     "Torso",
     {0, 0.50f, 0},
     Primitive::Sphere,
     {kHeadSize - 0.02f, kHeadSize, kHeadSize},
     {0, kHeadSize / 2, 0.01f},
     Dress::Skin},

    {"Upper Arm L",
     "Torso",
     {-0.21f, 0.42f, 0},
     Primitive::Capsule,
     {0.10f, kUpperArm + 0.04f, 0.10f},
     {0, -kUpperArm / 2, 0},
     Dress::Costume},
    {"Lower Arm L",
     "Upper Arm L",
     {0, -kUpperArm, 0},
     Primitive::Capsule,
     {0.08f, kForearm + 0.04f, 0.08f},
     {0, -kForearm / 2, 0},
     Dress::Skin},
    {"Hand L", "Lower Arm L", {0, -kForearm, 0}, Primitive::Box, {0.05f, 0.10f, 0.08f}, {0, -0.05f, 0}, Dress::Skin},
    {"Upper Arm R",
     "Torso",
     {0.21f, 0.42f, 0},
     Primitive::Capsule,
     {0.10f, kUpperArm + 0.04f, 0.10f},
     {0, -kUpperArm / 2, 0},
     Dress::Costume},
    {"Lower Arm R",
     "Upper Arm R",
     {0, -kUpperArm, 0},
     Primitive::Capsule,
     {0.08f, kForearm + 0.04f, 0.08f},
     {0, -kForearm / 2, 0},
     Dress::Skin},
    {"Hand R", "Lower Arm R", {0, -kForearm, 0}, Primitive::Box, {0.05f, 0.10f, 0.08f}, {0, -0.05f, 0}, Dress::Skin},

    {"Upper Leg L",
     "Pelvis",
     {-0.10f, 0, 0},
     Primitive::Capsule,
     {0.14f, kThigh + 0.06f, 0.14f},
     {0, -kThigh / 2, 0},
     Dress::Costume},
    {"Lower Leg L",
     "Upper Leg L",
     {0, -kThigh, 0},
     Primitive::Capsule,
     {0.11f, kShin + 0.04f, 0.11f},
     {0, -kShin / 2, 0},
     Dress::Costume},
    {"Foot L", "Lower Leg L", {0, -kShin, 0}, Primitive::Box, {0.10f, 0.08f, 0.24f}, {0, -0.04f, 0.06f}, Dress::Shoe},
    {"Upper Leg R",
     "Pelvis",
     {0.10f, 0, 0},
     Primitive::Capsule,
     {0.14f, kThigh + 0.06f, 0.14f},
     {0, -kThigh / 2, 0},
     Dress::Costume},
    {"Lower Leg R",
     "Upper Leg R",
     {0, -kThigh, 0},
     Primitive::Capsule,
     {0.11f, kShin + 0.04f, 0.11f},
     {0, -kShin / 2, 0},
     Dress::Costume},
    {"Foot R", "Lower Leg R", {0, -kShin, 0}, Primitive::Box, {0.10f, 0.08f, 0.24f}, {0, -0.04f, 0.06f}, Dress::Shoe},
};

constexpr bool bonesMatchTheirNames() {
  if (std::size(kBones) != kAcrobatBones.size()) return false;
  for (std::size_t i = 0; i < kAcrobatBones.size(); ++i) {
    if (kBones[i].name != kAcrobatBones[i]) return false;
  }
  return true;
}
static_assert(bonesMatchTheirNames(), "kAcrobatBones lists the rig's bones in build order");

std::string materialFor(Dress dress, const std::string& costume) {
  switch (dress) {
    case Dress::Skin:
      return std::string(kSkinMaterial);
    case Dress::Shoe:
      return std::string(kShoeMaterial);
    case Dress::Costume:
      break;
  }
  return costume;
}

}  // namespace

engine::GameObject& buildAcrobatRig(engine::World& world, const std::string& name, const std::string& costumeMaterial) {
  engine::GameObject& root = world.createObject(name);
  // At the scene origin until the scene places it; a new object's position is not set for us.
  root.transform().localPosition = Vector3(0.0f);
  // Parents come before their children in kBones, so each parent is already built; the lookup stays
  // inside this rig, never reaching another character's bones of the same name.
  engine::GameObject* built[std::size(kBones)] = {};
  for (std::size_t i = 0; i < std::size(kBones); ++i) {
    const Bone& bone = kBones[i];
    engine::GameObject* parent = &root;
    for (std::size_t j = 0; j < i; ++j) {
      if (kBones[j].name == bone.parent) parent = built[j];
    }
    engine::GameObject& object = world.createObject(std::string(bone.name), parent);
    object.transform().localPosition = bone.joint;
    object.addComponent<engine::MeshShape>(bone.primitive, bone.size, materialFor(bone.dress, costumeMaterial),
                                           bone.center);
    built[i] = &object;
  }
  return root;
}

}  // namespace scene
