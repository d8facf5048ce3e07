// Reads the announcer's one name table (game_flow::NameGenerator) rather than keeping a copy that could drift.
#include "levels/announced_opponents.h"

namespace levels {

AnnouncedOpponents::AnnouncedOpponents(std::uint64_t seed) : random_(seed) {
  for (const std::string& name : announcer_.names) trimmedNames_.push_back(game_flow::trimmedName(name));
}

std::string AnnouncedOpponents::nameFor(int level) {
  const int count = static_cast<int>(trimmedNames_.size());
  if (level <= count) {
    // The announcer's own lookup: above the table it would be random, within it it is the level's fixed name.
    previous_ = game_flow::trimmedName(announcer_.GetName(level));
    return previous_;
  }
  std::string name = trimmedNames_[random_.below(count)];
  while (name == previous_) name = trimmedNames_[random_.below(count)];
  previous_ = name;
  return name;
}

}  // namespace levels
