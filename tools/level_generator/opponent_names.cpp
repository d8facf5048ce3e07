// The name pieces are invented for the game; every pairing fits the 12 characters of the result panels.
#include "opponent_names.h"

#include <array>
#include <string_view>

namespace level_generator {
namespace {

// At most 6 characters each.
constexpr std::array<std::string_view, 20> kNicknames{
    "Bouncy", "Wobbly", "Dizzy", "Jolly", "Plucky", "Breezy", "Twirly", "Giggly", "Sunny", "Hoppy",
    "Flippy", "Swirly", "Peppy", "Merry", "Nifty",  "Tumbly", "Sparky", "Cheery", "Loopy", "Frisky",
};

// At most 5 characters each.
constexpr std::array<std::string_view, 40> kFirstNames{
    "Bo",  "Pim",  "Lulu", "Taro", "Mika", "Nedo", "Ona",  "Rudi", "Tova", "Fen",
    "Kit", "Wren", "Mo",   "Juno", "Pax",  "Remy", "Suki", "Odo",  "Nell", "Gus",
    "Dot", "Vik",  "Tess", "Lio",  "Bram", "Ivo",  "Yara", "Cleo", "Hugo", "Roo",
    "Pia", "Teo",  "Uma",  "Zed",  "Fifi", "Otto", "Lark", "Milo", "Nico", "Zuzu",
};

// A draw in [0, count) other than previous.
int drawOther(SeededRandom& random, int count, int previous) {
  int pick = random.below(count);
  while (pick == previous) pick = random.below(count);
  return pick;
}

}  // namespace

std::string OpponentNames::next(SeededRandom& random) {
  previousNickname_ = drawOther(random, static_cast<int>(kNicknames.size()), previousNickname_);
  previousFirstName_ = drawOther(random, static_cast<int>(kFirstNames.size()), previousFirstName_);
  std::string name{kNicknames[previousNickname_]};
  name += ' ';
  name += kFirstNames[previousFirstName_];
  return name;
}

}  // namespace level_generator
