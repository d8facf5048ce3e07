// The panels' words about the level, the rival's rank and a lost match.
#include "game_flow/panel_words.h"

#include <algorithm>
#include <cmath>

namespace game_flow {

std::string levelWords(int level) { return "Level " + std::to_string(level); }

std::string rankWords(int rank) { return rank >= 1 ? "Rank #" + std::to_string(rank) : "Champion"; }

std::string rivalWords(const std::string& name, int rank) { return name + " · " + rankWords(rank); }

LossWords lossWords(int playerScore, int aiScore) {
  // Only ever asked about a lost match: the rival is level or ahead.
  const long long gap = static_cast<long long>(aiScore) - playerScore;
  if (gap <= 0) return {"IT'S A TIE!", "A tie goes to your rival: score just one more"};
  const long long close = std::max<long long>(kCloseLossPoints, std::llround(aiScore * kCloseLossShare));
  const std::string points = std::to_string(gap) + (gap == 1 ? " point" : " points");
  if (gap <= close) return {"SO CLOSE!", "Only " + points + " short: one more move!"};
  return {"NOT THIS TIME", points + " short: try chaining moves"};
}

}  // namespace game_flow
