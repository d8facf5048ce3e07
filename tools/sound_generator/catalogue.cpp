// The list of sounds: the match's own, then its events, then one per fun act under its fun name, in the fun
// catalogue's order.
#include "catalogue.h"

#include "event_sounds.h"
#include "fun_sounds.h"
#include "game_sounds.h"
#include "main_music.h"

namespace sound_generator {

const std::vector<SoundRecipe>& catalogue() {
  static const std::vector<SoundRecipe> recipes{
      {"Main Music", mainMusic},
      {"Win", win},
      {"Lose", lose},
      {"Click", click},
      {"Jump", jump},
      {"Crash", crash},
      {"Land", land},
      {"Move", move},
      {"Combo", combo},
      {"Ring Pass", ringPass},
      {"Ring Break", ringBreak},
      {"Saw Whirr", sawWhirr},
      {"Saw Hit", sawHit},
      {"Tick", tick},
      {"Zombie", zombie},
      {"Spiderman", spiderman},
      {"Skeleton", skeleton},
      {"Velmo", velmo},
      {"Superman", superman},
      {"Balloon", balloon},
      {"Wing Fly", wingFly},
      {"Zorvel Kast", zorvelKast},
      {"Robat Dance", robatDance},
      {"Fart", fart},
      {"Split", split},
      {"Penguin", penguin},
      {"Pee", pee},
      {"Booty Show", bootyShow},
  };
  return recipes;
}

}  // namespace sound_generator
