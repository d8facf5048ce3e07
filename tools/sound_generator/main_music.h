// "Main Music": the cheerful loop under every match.
#pragma once

#include "synth.h"

namespace sound_generator {

// Sixteen bars at 128 beats a minute (30 s): a plucked melody over a bouncing bass, off-beat chords and
// light drums. Notes ring across the end into the start, so the loop has no seam.
Samples mainMusic();

}  // namespace sound_generator
