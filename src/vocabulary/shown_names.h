// The names the game keeps and shows, the player's and the opponents': how long they may be, and what of a
// name from outside (a store, a level file, a URL's level file) they keep.
#pragma once

#include <string>
#include <string_view>

namespace game_flow {

// The longest name, in characters (not bytes): the longest opponent name, so the player's fits the labels
// an opponent's does. The name field takes no more, and a longer name from a store or a level file is cut.
inline constexpr int kLongestName = 12;

// A name as the game keeps and shows it: control characters and marks that reorder text are dropped (they
// are no letters, and a NUL would end the name on screen), a byte that is not UTF-8 becomes U+FFFD, and the
// first kLongestName characters are kept. Spaces stay where they are: a typed name is kept as typed.
std::string shownName(std::string_view name);

// An opponent's name as the game reads it from a level file: its shown name without spaces around it.
std::string opponentName(std::string_view name);

}  // namespace game_flow
