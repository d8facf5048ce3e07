// Starting the game from parsed options: folders, log, settings store, asset folder, seed, the world and
// its frame loop.
#pragma once

#include "app/command_line.h"

namespace app {

// Runs the game and returns the process's exit status.
int runGame(const Options& options);

}  // namespace app
