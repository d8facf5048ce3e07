// The words the match's panels build from the match: the player's level, the rival's place in the ranking
// and how a lost match reads, so every panel says them alike.
#pragma once

#include <string>

namespace game_flow {

// "Level 12": on the start menu and in the match's top bar, so a player always knows where they stand.
std::string levelWords(int level);

// The rivals are ranked from #100 (level 1) up to #1 (level 100): "Rank #37". From level 101 on the rank the
// director keeps (101 - level) is 0 or below: those rivals are past the ranking, all of them champions, and
// the panels say "Champion" rather than a rank of #0 or #-5.
std::string rankWords(int rank);
// A rival with its place, as the start menu's pill and the win panel's next rival say it:
// "Patricia · Rank #97", "Maria · Champion".
std::string rivalWords(const std::string& name, int rank);

// The lose panel's title and the line under it, from the two deciding scores (a tie loses: the player has
// to beat the rival, not match it).
struct LossWords {
  std::string title;
  std::string hint;
};
// A loss is close when the rival was ahead by at most kCloseLossPoints or kCloseLossShare of its own score,
// whichever allows more.
LossWords lossWords(int playerScore, int aiScore);
// 20 points are two plain moves, or one move inside a combo: one more landing would have turned the match.
inline constexpr int kCloseLossPoints = 20;
// On the later levels scores run to several hundred; a tenth of the rival's score is still one good jump.
inline constexpr double kCloseLossShare = 0.10;

}  // namespace game_flow
