// Opponent names for generated levels: a friendly nickname and a short first name, at most 12 characters.
#pragma once

#include <string>

#include "seeded_random.h"

namespace level_generator {

class OpponentNames {
 public:
  // The next opponent's name; neither of its two words repeats the previous opponent's.
  std::string next(SeededRandom& random);

 private:
  int previousNickname_ = -1;
  int previousFirstName_ = -1;
};

}  // namespace level_generator
