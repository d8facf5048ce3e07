// Opponent names for the generated levels, from the table the win panel announces the next opponent with, so
// the opponent a level brings is the one the player was promised.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levels/name_generator.h"
#include "levels/seeded_random.h"

namespace levels {

class AnnouncedOpponents {
 public:
  explicit AnnouncedOpponents(std::uint64_t seed);
  // Goes on from where another stood: its draws' state() and the last name it gave.
  AnnouncedOpponents(std::uint64_t state, std::string previous);

  // The opponent of a level; call once per level, in rising order. Levels the table covers get the announcer's
  // name for that level; past its end a fixed-seed draw from the same table, never the previous level's name.
  // Names as the game reads them from a level file (game_flow::opponentName).
  std::string nameFor(int level);

  std::uint64_t state() const { return random_.state(); }
  const std::string& previous() const { return previous_; }

 private:
  game_flow::NameGenerator announcer_;
  std::vector<std::string> readNames_;
  SeededRandom random_;
  std::string previous_;
};

}  // namespace levels
