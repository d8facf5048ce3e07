// The match's own sounds: the win and lose stings, the button click and the jump.
#pragma once

#include "synth.h"

namespace sound_generator {

Samples win();    // a rising fanfare that ends on a bright chord
Samples lose();   // four sagging "wah" notes, the last one wobbling down
Samples click();  // a bubbly tick
Samples jump();   // a springy boing

}  // namespace sound_generator
