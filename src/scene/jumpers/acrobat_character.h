// The acrobat as the match uses it: the rig, a rigid body that never tips over, a capsule for the body and
// a sphere for the head, and the animator that plays the character controller.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation_files.h"
#include "engine/animation/animator_controller.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scene {

// The controller and clips of every acrobat, from <assets>/animation/. A file that does not load leaves
// the value empty and the error names the file and line, so the game can refuse to start without it.
engine::Loaded<engine::AnimatorController> loadCharacterController(const std::string& assetsFolder);

struct AcrobatBody {
  // Colliders, in the rig's units: the capsule spans the acrobat from feet to shoulders.
  static constexpr float kCapsuleRadius = 0.28f;
  static constexpr float kCapsuleHeight = 1.5f;
  static constexpr float kHeadRadius = 0.16f;
  static constexpr float kHeadHeight = 1.64f;  // the head sphere's centre above the feet
  // The right forearm's sensor, a trigger ball at the wrist: it goes where the clips swing the arm, so a
  // move's spread arm can touch a ring's rim or reach a funny object while the body's colliders stay
  // upright. Named as the boosters know it.
  static constexpr float kForearmSensorRadius = 0.09f;
  static constexpr float kWristBelowElbow = 0.26f;
  // kg: a jumper's weight only matters against the see-saw's pushes and the carrier body.
  static constexpr float kMass = 1.0f;
};

engine::GameObject& buildAcrobat(engine::World& world, const std::string& name, const std::string& tag,
                                 const std::string& costumeMaterial,
                                 std::shared_ptr<const engine::AnimatorController> controller);

}  // namespace scene
