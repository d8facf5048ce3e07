// NameGenerator: the name under which the win panel announces the next opponent, by level.
// The level files of levels 1 to 200 name the same opponents, so the announcement matches the match.
#pragma once

#include <string>
#include <vector>

namespace game_flow {

class NameGenerator {
 public:
  NameGenerator();

  // Levels 1 to 200 have fixed names; any higher level draws one of the 200 at random, anew at each call.
  std::string GetName(int level) const;

  std::vector<std::string> names;
};

}  // namespace game_flow
