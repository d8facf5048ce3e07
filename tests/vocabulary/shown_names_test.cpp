// Names from outside as the game keeps and shows them: the player's from the store or the name field, an
// opponent's from a level file.
#include "vocabulary/shown_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game_flow::opponentName;
using game_flow::shownName;

struct NameCase {
  const char* label;
  std::string raw;
  std::string shown;     // the player's
  std::string opponent;  // an opponent's
};

TEST(ShownNames, ANameKeepsItsLettersAndTwelveOfThemAtMost) {
  std::string cjk13;
  for (int i = 0; i < 13; ++i) cjk13 += "\xe6\x9d\x8e";  // 李
  const NameCase cases[] = {
      {"plain", "Ada", "Ada", "Ada"},
      {"spaces around", " Zo\xc3\xab ", " Zo\xc3\xab ", "Zo\xc3\xab"},
      {"NUL inside", std::string("ab\0cd", 5), "abcd", "abcd"},
      {"a forged log line", "Pip\nLevel: 999, Won9999", "PipLevel: 99", "PipLevel: 99"},
      {"BEL, escape, DEL", "\a\x1b[1mAna\x7f", "[1mAna", "[1mAna"},
      {"a C1 control", "Ana\xc2\x85", "Ana", "Ana"},
      {"right-to-left override", "\xe2\x80\xaeTom", "Tom", "Tom"},
      {"a byte that is not UTF-8", "Jo\xffy", "Jo\xef\xbf\xbdy", "Jo\xef\xbf\xbdy"},
      {"ten thousand letters", std::string(10000, 'w'), std::string(12, 'w'), std::string(12, 'w')},
      {"thirteen CJK letters", cjk13, cjk13.substr(0, 36), cjk13.substr(0, 36)},
      {"twelve letters after spaces", "    abcdefghijklmn", "    abcdefgh", "abcdefghijkl"},
      {"a space at the cut", "abcdefghijk lmn", "abcdefghijk ", "abcdefghijk"},
      {"only controls", "\n\t\r", "", ""},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(shownName(c.raw), c.shown) << c.label;
    EXPECT_EQ(opponentName(c.raw), c.opponent) << c.label;
  }
}

}  // namespace
