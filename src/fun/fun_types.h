// The fourteen fun types in catalogue order: the tag a funny object carries, the name the act is animated
// and heard by, the operation that performs it, what it shows and wears, how it turns the jumper to the
// camera and how it ends, and the unlock item whose showcase performs it. The scene's tag list follows this
// order, so a level file's fun type number N is row N - 1.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fun {

// What an act adds to the jumper: a prop made from a template, or one of the scene objects it shows.
enum class FunProp { None, Hat, Cape, Balloon, Wings, Twins, Penguin, ZorvelKastStuff, PeeObject };

struct FunType {
  std::string_view tag;
  std::string_view funName;  // the animation state, the sound, the state a "Double" act replays
  std::string_view operation;
  std::string_view unlockItem;
  bool playsState = true;     // Split and Penguin hide the jumper and play nothing
  std::string_view material;  // put on the body; empty: the body keeps its costume
  FunProp prop = FunProp::None;
  bool soundAtStart = true;  // the Fart's sound comes with its smoke instead
  // The yaw (degrees) the act turns each side to, absolutely; none: that side does not turn.
  std::optional<float> playerFacing;
  std::optional<float> aiFacing;
  // Seconds of scaled time after which the end step is called; 0: the act's clip calls it.
  float endsAfter = 0.0f;
};

// Two tags differ from their fun names ("Wing", "Zorvel kast"); the spellings are the scene's own.
inline constexpr std::array<FunType, 14> kFunTypes{{
    {"Zombie", "Zombie", "TurnIntoZombie", "Zumper", true, "Zombie", FunProp::None, true, 180.0f, 180.0f},
    {"Spiderman", "Spiderman", "TurnIntoSpiderman", "Spider Alfa", true, "Spiderman", FunProp::None, true, 135.0f,
     -135.0f},
    {"Skeleton", "Skeleton", "TurnIntoSkeleton", "Swander", true, "Skeleton", FunProp::None, true, {}, {}},
    // The dancer looks up the "Dark" and "White" pair but wears neither: the hat alone dresses it.
    {"Velmo", "Velmo", "TurnIntoVelmo", "Velmo Dance", true, "", FunProp::Hat, true, {}, -90.0f},
    {"Superman", "Superman", "TurnIntoSuperman", "Super Alfa", true, "", FunProp::Cape, true, 135.0f, -135.0f},
    {"Balloon", "Balloon", "TurnIntoBalloon", "UP!", true, "", FunProp::Balloon, true, 180.0f, 180.0f},
    {"Wing", "Wing Fly", "TurnIntoWing", "Alfa Bird", true, "", FunProp::Wings, true, 180.0f, 180.0f},
    {"Zorvel kast",
     "Zorvel Kast",
     "TurnIntoZorvelkast",
     "Jumper Kast",
     true,
     "",
     FunProp::ZorvelKastStuff,
     true,
     {},
     {}},
    {"Robat Dance", "Robat Dance", "TurnIntoRobatDance", "Robot Dance", true, "", FunProp::None, true, {}, -90.0f},
    {"Fart", "Fart", "TurnIntoFart", "Flying Fart", true, "", FunProp::None, false, 135.0f, -135.0f},
    {"Split", "Split", "TurnIntoSplit", "Twin Jumpers", false, "", FunProp::Twins, true, {}, {}, 4.0f},
    {"Penguin", "Penguin", "TurnIntoPenguin", "Penguins Fly!", false, "", FunProp::Penguin, true, {}, {}, 2.0f},
    {"Pee", "Pee", "TurnIntoPee", "Piddle Pan", true, "", FunProp::PeeObject, true, 135.0f, -135.0f},
    {"Booty Show", "Booty Show", "TurnIntoBootyShow", "Shake it!", true, "", FunProp::None, true, 135.0f, -135.0f},
}};

// The type a funny object's tag selects: an exact, case-sensitive match; nullptr for any other tag.
constexpr const FunType* funTypeOfTag(std::string_view tag) {
  for (const FunType& type : kFunTypes) {
    if (type.tag == tag) return &type;
  }
  return nullptr;
}

// The dancer's pair of looks, looked up together.
inline constexpr std::string_view kDarkMaterial = "Dark";
inline constexpr std::string_view kWhiteMaterial = "White";

}  // namespace fun
