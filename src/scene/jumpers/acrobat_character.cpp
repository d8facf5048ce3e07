// Putting the acrobat together.
#include "scene/jumpers/acrobat_character.h"

#include "engine/animation/animator.h"
#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"
#include "jumpers/body_renderer.h"
#include "scene/jumpers/acrobat_rig.h"
#include "vocabulary/scene_names.h"

namespace scene {
namespace {

// Depth-first search by exact name through everything below `under`; `under` itself is not tested.
// The first match wins, and null means no such bone.
engine::GameObject* findBone(engine::Transform& under, std::string_view name) {
  for (engine::Transform* child : under.children()) {
    if (child->gameObject().name == name) return &child->gameObject();
    if (engine::GameObject* found = findBone(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

engine::Loaded<engine::AnimatorController> loadCharacterController(const std::string& assetsFolder) {
  return engine::loadAnimatorController(
      engine::combinePath(engine::combinePath(assetsFolder, "animation"), "character.controller.json"));
}

engine::GameObject& buildAcrobat(engine::World& world, const std::string& name, const std::string& tag,
                                 const std::string& costumeMaterial,
                                 std::shared_ptr<const engine::AnimatorController> controller) {
  engine::GameObject& acrobat = buildAcrobatRig(world, name, costumeMaterial);
  acrobat.tag = tag;
  acrobat.addComponent<jumpers::BodyRenderer>().capture(costumeMaterial, std::string(kShoeMaterial));

  auto& body = acrobat.addComponent<engine::Rigidbody>();
  body.mass = AcrobatBody::kMass;
  // The clips turn the bones; the body itself stays upright whatever it lands on.
  body.freezeRotation = true;

  auto& capsule = acrobat.addComponent<engine::CapsuleCollider>();
  capsule.radius = AcrobatBody::kCapsuleRadius;
  capsule.height = AcrobatBody::kCapsuleHeight;
  // A collider's centre is its middle, so half the height (0.75) puts the capsule's lower end at
  // the feet, the root's origin.
  capsule.center = {0.0f, AcrobatBody::kCapsuleHeight / 2.0f, 0.0f};

  auto& head = acrobat.addComponent<engine::SphereCollider>();
  head.radius = AcrobatBody::kHeadRadius;
  // Reaches from 1.48 to 1.80: it overlaps the capsule's top at 1.5 slightly, leaving no gap at
  // the neck, and ends at the rig's full height.
  head.center = {0.0f, AcrobatBody::kHeadHeight, 0.0f};

  // The search starts at this acrobat, so another jumper's forearm cannot be picked. As a child of
  // the bone, the sensor follows the arm through every clip. Without the bone the acrobat is still
  // built, only with no sensor.
  if (engine::GameObject* forearm = findBone(acrobat.transform(), "Lower Arm R")) {
    engine::GameObject& sensor = world.createObject(std::string(boosters::names::kBaseHumanRForearm), forearm);
    // The bone's origin is the elbow and the arm hangs along -y, so 0.26 down, the forearm's
    // length, is the wrist.
    sensor.transform().localPosition = {0.0f, -AcrobatBody::kWristBelowElbow, 0.0f};
    auto& ball = sensor.addComponent<engine::SphereCollider>();
    ball.radius = AcrobatBody::kForearmSensorRadius;
    ball.isTrigger = true;
    ball.sensesOnlyTriggers = true;
  }

  // The controller is moved from here, so `controller` must not be used after this line.
  acrobat.addComponent<engine::Animator>(std::move(controller));
  return acrobat;
}

}  // namespace scene
