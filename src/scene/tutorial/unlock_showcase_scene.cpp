// Building the unlock showcase's stage and character.
#include "scene/tutorial/unlock_showcase_scene.h"

#include <string>
#include <utility>

#include "engine/mesh_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/materials.h"
#include "jumpers/body_renderer.h"
#include "scene/boosters/booster_templates.h"
#include "scene/fun/fun_props.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/tutorial/showcase_values.h"

namespace scene {
namespace {

namespace values = showcase_values;
using engine::GameObject;
using engine::Vector3;

// These name materials, not objects: defineLook registers them and podium passes them to the mesh
// shapes. The drum object's equal name is a separate literal.
constexpr const char* kPodiumTop = "Showcase Podium";
constexpr const char* kPodiumRim = "Showcase Podium Rim";
// Nothing looks the showcase character up by its tag; it must only not pass for a jumper.
constexpr const char* kCharacterTag = "Untagged";

// A name the world already has is left alone, so a second build in the same world keeps the first
// colours even if the values differ.
void defineLook(engine::World& world) {
  engine::Materials& materials = engine::Materials::of(world);
  const std::pair<const char*, engine::Color> colours[] = {{kPodiumTop, values::kPodiumTop},
                                                           {kPodiumRim, values::kPodiumRim}};
  for (const auto& [name, colour] : colours) {
    if (!materials.has(name)) materials.define(name, {colour, nullptr, {1.0f, 1.0f}});
  }
}

// The position is read in the parent's space, so the stage values are offsets from the unlock
// object and the showcase moves with it.
GameObject& child(engine::World& world, const std::string& name, GameObject& parent, Vector3 at) {
  GameObject& object = world.createObject(name, &parent);
  object.transform().localPosition = at;
  return object;
}

// The light that stands in for the hidden sun while the panel is up.
void stageLight(engine::World& world, GameObject& root) {
  GameObject& object = child(world, "Showcase Light", root, Vector3(0.0f));
  object.transform().setLocalEulerAngles(values::kLightEuler);
  auto& light = object.addComponent<engine::Light>();
  light.color = values::kLightColor;
  light.intensity = values::kLightIntensity;
}

// The podium, its top at the stage's height, with a solid top to land on.
void podium(engine::World& world, GameObject& root) {
  // The drum is placed by its middle, so it goes half a height below the stage's top: with a
  // height of 1, its centre lies 0.5 under kStageTop and its upper face exactly on it.
  GameObject& drum =
      child(world, "Showcase Podium", root, values::kStageTop - Vector3(0.0f, values::kPodiumHeight / 2.0f, 0.0f));
  drum.addComponent<engine::MeshShape>(engine::Primitive::Cylinder,
                                       Vector3(values::kPodiumDiameter, values::kPodiumHeight, values::kPodiumDiameter),
                                       kPodiumRim);
  // As a child of the drum, the cap sits half a height above the centre, on the upper face. At 92%
  // of the diameter it leaves a ring of the rim colour, 4% wide, on each side.
  GameObject& top = child(world, "Podium Top", drum, {0.0f, values::kPodiumHeight * 0.5f, 0.0f});
  top.addComponent<engine::MeshShape>(engine::Primitive::Cylinder,
                                      Vector3(values::kPodiumDiameter * 0.92f, 0.04f, values::kPodiumDiameter * 0.92f),
                                      kPodiumTop);
  // The box's corners reach past the round edge. Landing on it raises the collision from which the
  // controller starts a jump.
  drum.addComponent<engine::BoxCollider>().size =
      Vector3(values::kPodiumDiameter, values::kPodiumHeight, values::kPodiumDiameter);
}

}  // namespace

ShowcaseParts buildUnlockShowcase(engine::World& world, engine::GameObject& unlockObject,
                                  const std::string& costumeMaterial,
                                  std::shared_ptr<const engine::AnimatorController> character) {
  defineLook(world);
  world.beginBuild();
  ShowcaseParts parts;
  stageLight(world, unlockObject);
  podium(world, unlockObject);
  // UnlockJump derives its launch speed from this point's height above the character, so moving
  // the point changes how high the jump goes.
  GameObject& jumpPoint =
      child(world, "Showcase Jump Point", unlockObject, values::kStageTop + Vector3(0.0f, values::kJumpHeight, 0.0f));
  parts.jumpPoint = jumpPoint;

  GameObject& acrobat = buildAcrobat(world, "Unlock Character", kCharacterTag, costumeMaterial, character);
  // Parented first, so that the position and yaw set next count from the unlock object. The
  // character starts above the podium and has to fall before its first jump.
  acrobat.transform().setParent(&unlockObject.transform(), false);
  acrobat.transform().localPosition = values::kStageTop + Vector3(0.0f, values::kDropHeight, 0.0f);
  acrobat.transform().setLocalEulerAngles({0.0f, tutorial::UnlockMovementController::kFacingYaw, 0.0f});
  parts.character = acrobat;

  auto& showcase = acrobat.addComponent<tutorial::UnlockMovementController>();
  showcase.jumpPoint = jumpPoint;
  // These three lookups are dereferenced untested, so buildAcrobat must supply a rigidbody, an
  // animator and a body renderer.
  showcase.rb = *acrobat.getComponent<engine::Rigidbody>();
  showcase.anim = *acrobat.getComponent<engine::Animator>();
  showcase.playerRenderer = *acrobat.getComponent<jumpers::BodyRenderer>();
  showcase.playerDefaultMaterial = costumeMaterial;

  // The animator controller is moved from here, so any new use of it belongs above this line.
  wearFunProps(showcase, funProps(world, std::move(character), costumeMaterial));
  // The two shown objects outlive every act here, where the acts come round again: untagged, the act's end
  // hides them instead of clearing them away with the props.
  GameObject& cast = zorvelKastStuff(world, acrobat);
  cast.tag = kCharacterTag;
  showcase.zorvelKastStuff = cast;
  GameObject& stream = peeObject(world, acrobat);
  stream.tag = kCharacterTag;
  showcase.peeObject = stream;

  const BoosterTemplates boosters = boosterTemplates(world);
  showcase.ringsPrefab = boosters.magicalCircle;
  showcase.flySawPrefab = boosters.airBoard;
  parts.controller = showcase;
  world.endBuild();
  return parts;
}

}  // namespace scene
