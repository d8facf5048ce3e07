// Cleaning names from outside, letter by letter.
#include "vocabulary/shown_names.h"

#include "engine/utf8.h"

namespace game_flow {
namespace {

constexpr std::string_view kReplacement = "\xef\xbf\xbd";  // U+FFFD

// The name's letters: what shownName keeps before cutting.
std::string lettersOf(std::string_view name) {
  std::string letters;
  for (std::size_t at = 0; at < name.size();) {
    const engine::utf8::Character c = engine::utf8::read(name, at);
    if (!c.valid) {
      letters += kReplacement;
    } else if (!engine::utf8::isControl(c.point) && !engine::utf8::isLayoutMark(c.point)) {
      letters += name.substr(at, c.length);
    }
    at += c.length;
  }
  return letters;
}

// Only blanks are trimmed, and a text of nothing else gives an empty view. The result points into
// the caller's text, which must outlive it.
std::string_view withoutSpacesAround(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string shownName(std::string_view name) {
  // The cleaning comes before the cut, so dropped marks use up none of the 12 characters.
  return std::string(engine::utf8::firstCharacters(lettersOf(name), kLongestName));
}

std::string opponentName(std::string_view name) {
  const std::string letters = lettersOf(name);
  // Trimmed before the cut so leading blanks take no room, and again after it because the cut can
  // end on one: "Maximiliana Fox" is cut to "Maximiliana " and becomes "Maximiliana".
  return std::string(withoutSpacesAround(engine::utf8::firstCharacters(withoutSpacesAround(letters), kLongestName)));
}

}  // namespace game_flow
