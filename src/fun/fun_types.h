// The fourteen fun types in catalogue order: the tag a funny object carries, the name the act is animated
// and heard by, and the unlock item whose showcase performs it. The scene's tag list follows this order,
// so a level file's fun type number N is row N - 1.
#pragma once

#include <array>
#include <string_view>

namespace fun {

struct FunType {
  std::string_view tag;
  std::string_view funName;
  std::string_view unlockItem;
};

// Two tags differ from their fun names ("Wing", "Zorvel kast"); the spellings are the scene's own.
inline constexpr std::array<FunType, 14> kFunTypes{{
    {"Zombie", "Zombie", "Zumper"},
    {"Spiderman", "Spiderman", "Spider Alfa"},
    {"Skeleton", "Skeleton", "Swander"},
    {"Velmo", "Velmo", "Velmo Dance"},
    {"Superman", "Superman", "Super Alfa"},
    {"Balloon", "Balloon", "UP!"},
    {"Wing", "Wing Fly", "Alfa Bird"},
    {"Zorvel kast", "Zorvel Kast", "Jumper Kast"},
    {"Robat Dance", "Robat Dance", "Robot Dance"},
    {"Fart", "Fart", "Flying Fart"},
    {"Split", "Split", "Twin Jumpers"},
    {"Penguin", "Penguin", "Penguins Fly!"},
    {"Pee", "Pee", "Piddle Pan"},
    {"Booty Show", "Booty Show", "Shake it!"},
}};

}  // namespace fun
