// What the fun props' builders share: the names of the materials they paint with (defined once per world
// by funProps), the tag of their roots, and helpers that add a part, a bone to follow or a swing.
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/mesh_shape.h"

namespace engine {
class World;
}

namespace scene::fun_building {

inline constexpr const char* kHat = "Fun Hat";
inline constexpr const char* kHatBand = "Fun Hat Band";
inline constexpr const char* kCape = "Fun Cape";
inline constexpr const char* kHeroYellow = "Fun Hero Yellow";
inline constexpr const char* kBalloon = "Fun Balloon";
inline constexpr const char* kBalloonShine = "Fun Balloon Shine";
inline constexpr const char* kString = "Fun String";
inline constexpr const char* kFeather = "Fun Feather";
inline constexpr const char* kFeatherTip = "Fun Feather Tip";
inline constexpr const char* kPenguinBlack = "Fun Penguin Black";
inline constexpr const char* kPenguinWhite = "Fun Penguin White";
inline constexpr const char* kPenguinOrange = "Fun Penguin Orange";
inline constexpr const char* kFartGreen = "Fun Fart Green";
inline constexpr const char* kFartBrown = "Fun Fart Brown";
inline constexpr const char* kPoof = "Fun Poof";
inline constexpr const char* kWizardPurple = "Fun Wizard Purple";
inline constexpr const char* kWizardGold = "Fun Wizard Gold";
inline constexpr const char* kWandWood = "Fun Wand Wood";
inline constexpr const char* kWandGlow = "Fun Wand Glow";
inline constexpr const char* kMagicViolet = "Fun Magic Violet";
inline constexpr const char* kMagicCyan = "Fun Magic Cyan";
inline constexpr const char* kPee = "Fun Pee";

// The tag every fun prop's root carries: the act's end takes away everything tagged so.
inline constexpr const char* kFunTag = "Fun";

// A prop's root, named and tagged "Fun".
engine::GameObject& propRoot(engine::World& world, const std::string& name);

// A bare child of `parent` at `at` (in the parent's frame): a hinge or holder for the parts under it.
engine::GameObject& joint(engine::GameObject& parent, const std::string& name, engine::Vector3 at);
// A child at `at` with one shape of `size` painted with `material`.
engine::GameObject& shape(engine::GameObject& parent, const std::string& name, engine::Vector3 at,
                          engine::Primitive primitive, engine::Vector3 size, const std::string& material);

// Keeps `prop` at `offset` (turned by `tilt`, degrees) in the frame of the wearer's bone named `bone`.
void follow(engine::GameObject& prop, const char* bone, engine::Vector3 offset,
            engine::Vector3 tilt = engine::Vector3(0.0f));
// Swings `part` about `axis` (see Flapper): degrees about the middle, each way, beats per second.
void flap(engine::GameObject& part, engine::Vector3 axis, float base, float amplitude, float beats, float phase = 0.0f);

}  // namespace scene::fun_building
