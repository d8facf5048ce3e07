// Every sound the generator makes, under the name the game plays it by (the file is the name + ".wav").
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace sound_generator {

struct SoundRecipe {
  std::string name;
  Samples (*make)();
};

const std::vector<SoundRecipe>& catalogue();

}  // namespace sound_generator
