// Reads the announcer's one name table (game_flow::NameGenerator) rather than keeping a copy that could drift.
#include "levels/announced_opponents.h"

namespace levels {
namespace {

std::string trimmed(const std::string& text) {
  constexpr const char* kWhiteSpace = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(kWhiteSpace);
  return text.substr(first, last - first + 1);
}

}  // namespace

AnnouncedOpponents::AnnouncedOpponents(std::uint64_t seed) : random_(seed) {
  for (const std::string& name : announcer_.names) trimmedNames_.push_back(trimmed(name));
}

std::string AnnouncedOpponents::nameFor(int level) {
  const int count = static_cast<int>(trimmedNames_.size());
  if (level <= count) {
    // The announcer's own lookup: above the table it would be random, within it it is the level's fixed name.
    previous_ = trimmed(announcer_.GetName(level));
    return previous_;
  }
  std::string name = trimmedNames_[random_.below(count)];
  while (name == previous_) name = trimmedNames_[random_.below(count)];
  previous_ = name;
  return name;
}

}  // namespace levels
