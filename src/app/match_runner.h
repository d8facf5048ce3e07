// Whole matches played headless by the autoplayer, for balancing and soak runs: each match is a fresh
// scene, progress carries over in the settings store, and one summary line per match goes to `out`.
//
// One match of the runner lasts from its fresh scene until a result has been decided and its panel has been
// up for two seconds, or until the player leaves the result panel (a reload: Retry, Next game, Main Menu),
// whichever comes first; what the player chose there carries over in the store to the next match. Reloads
// before a result (Pause, then Retry or Main Menu) belong to the match: the runner follows the new scene,
// and the line reports the last match director, the one that decided. A match with no result after ten
// minutes of frames is "unfinished". The StuckWatch ends a match that stands still for 30 s: "lesson
// unanswered" when a lesson waits for the finger (the idle player), "stuck" when nothing on screen can set it
// going again; a stuck match also prints what stood still (and where its replay went, with --stuck-replays).
// A match whose level file cannot be read or fetched (after the real time the network is given, see
// headless_frame.h) is "level not loaded", with the reason under it. A run with a match that is unfinished,
// stuck or not loaded, one that could not be played to a result, exits with status 1 once every match has
// been printed.
#pragma once

#include <cstdio>

#include "app/command_line.h"
#include "engine/world.h"

namespace app {

// Plays options.matches matches of `scene` with options.autoplay; the exit status.
int runMatches(const Options& options, const engine::SceneBuilder& scene, std::FILE* out = stdout);

}  // namespace app
