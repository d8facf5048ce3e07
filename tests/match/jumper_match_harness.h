// Whole matches played headless: the game's own scene, a fresh world per match, the settings store carried
// over, and a finger from the autoplayer. What came out of each match, for the jumpers' outcome tests and
// for tuning the scene values.
#pragma once

#include <cstdint>
#include <string>

namespace match_testing {

struct JumperMatchResult {
  int level = 0;
  std::string outcome;  // "Won", "Lose" or "Failed" as the match director logs it; "" when none came
  int playerHiddenScore = 0;
  int aiHiddenScore = 0;
  // The scores the cards show once the labels still flying at the result have landed.
  int playerShownScore = 0;
  int aiShownScore = 0;
  int playerJumps = 0;  // hand-over landings of each side
  int aiJumps = 0;
  bool aiFailed = false;
  bool playerFailed = false;
  int aiCrashJump = 0;  // the AI's jump (1-based) that ended in its failed landing; 0 when none
  bool failPanelShown = false;
  bool winPanelShown = false;
  double seconds = 0.0;        // game time from the start of the scene to the result
  std::string boosters;        // what became of the boosters, as the headless summary line tells it
  bool aiBoosterFail = false;  // the AI's dice for its booster: spoil it (true) or pass it
  // The longest stretches of game time before the result with the world slowed (time scale below 1) and
  // with the player's jumper switched off: a booster or an act that never gives the match back shows here.
  double longestSlowSeconds = 0.0;
  double longestPlayerOffSeconds = 0.0;
};

// Plays one match at `level` with the autoplayer `mode` and `seed`, reading level files from `assets`
// (a folder holding a "levels" folder and the "animation" folder). The store should be an in-memory one
// installed by the caller; it keeps what the match writes (the level raised after a win, unlocks).
JumperMatchResult playJumperMatch(int level, const std::string& mode, std::uint32_t seed, const std::string& assets,
                                  double maxSeconds = 240.0);

}  // namespace match_testing
