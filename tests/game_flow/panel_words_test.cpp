// The words the panels build: the rival's rank, on both sides of the end of the ranking, and the line that
// tells a close loss from a clear one, on both sides of each limit.
#include "game_flow/panel_words.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelWords, RivalsAreRankedFromOneHundredToOneThenChampions) {
  EXPECT_EQ(game_flow::rankWords(100), "Rank #100");
  EXPECT_EQ(game_flow::rankWords(1), "Rank #1");
  EXPECT_EQ(game_flow::rankWords(0), "Champion") << "level 101";
  EXPECT_EQ(game_flow::rankWords(-899), "Champion") << "level 1000";
  EXPECT_EQ(game_flow::rivalWords("Maria", 37), "Maria · Rank #37");
  EXPECT_EQ(game_flow::rivalWords("Maria", -1), "Maria · Champion");
  EXPECT_EQ(game_flow::levelWords(12), "Level 12");
}

struct Margin {
  int player, ai;
  const char* title;
};

TEST(PanelWords, ALossIsCloseWithinTwentyPointsOrATenthOfTheRivalsScoreWhicheverIsMore) {
  for (const Margin& m :
       {Margin{100, 100, "IT'S A TIE!"}, Margin{0, 0, "IT'S A TIE!"},
        Margin{0, 20, "SO CLOSE!"},  // 20 points, though the rival scored little
        Margin{0, 21, "NOT THIS TIME"}, Margin{181, 200, "SO CLOSE!"},
        Margin{179, 200, "NOT THIS TIME"},  // a tenth of 200 is less than 20
        Margin{450, 500, "SO CLOSE!"}, Margin{449, 500, "NOT THIS TIME"}, Margin{1, 2'000'000'000, "NOT THIS TIME"}}) {
    EXPECT_EQ(game_flow::lossWords(m.player, m.ai).title, m.title) << m.player << " to " << m.ai;
  }
  EXPECT_EQ(game_flow::lossWords(299, 300).hint, "Only 1 point short: one more move!");
}

}  // namespace
