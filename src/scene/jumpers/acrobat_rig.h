// The acrobat's body: a rig of primitive shapes whose bones the character clips turn by name.
// Both jumpers and the unlock showcase character are built from it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scene {

// About 1.8 units tall; the root's origin is the point between the feet.
inline constexpr float kAcrobatHeight = 1.8f;

// Bone names, parents before children. The rig faces its local +z; "L" bones are on its local -x side,
// "R" bones on +x. At rest the arms and legs hang straight down.
inline constexpr std::array<std::string_view, 15> kAcrobatBones = {
    "Pelvis", "Torso",       "Head",        "Upper Arm L", "Lower Arm L", "Hand L",      "Upper Arm R", "Lower Arm R",
    "Hand R", "Upper Leg L", "Lower Leg L", "Foot L",      "Upper Leg R", "Lower Leg R", "Foot R"};

// Materials of the parts that are not the costume.
inline constexpr std::string_view kSkinMaterial = "Skin";
inline constexpr std::string_view kShoeMaterial = "Shoe";

// Builds the rig under a new root object named `name`, standing on the root's origin. The costume material
// dresses the trunk, the upper arms and the legs; head, forearms and hands are skin, feet are shoes.
// Each bone's origin is its joint (hip, waist, neck, shoulder, elbow, wrist, knee, ankle), so a clip's
// rotation of a bone turns it about that joint. No colliders and no animator: the scene adds those.
engine::GameObject& buildAcrobatRig(engine::World& world, const std::string& name, const std::string& costumeMaterial);

}  // namespace scene
