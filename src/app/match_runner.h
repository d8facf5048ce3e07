// Whole matches played headless by the autoplayer, for balancing and soak runs: each match is a fresh
// scene, progress carries over in the settings store, and one summary line per match goes to stdout.
#pragma once

#include <memory>

#include "app/command_line.h"
#include "engine/animation/animator_controller.h"

namespace app {

// Plays options.matches matches with options.autoplay; the exit status.
int runMatches(const Options& options, const std::shared_ptr<const engine::AnimatorController>& character);

}  // namespace app
