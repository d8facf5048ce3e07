// One sound per fun act, named as the act is heard: a jumper's comic transformation in mid-air.
#pragma once

#include "synth.h"

namespace sound_generator {

Samples zombie();      // a throaty groan
Samples spiderman();   // two web shots, "thwip thwip"
Samples skeleton();    // rattling bones on a xylophone
Samples velmo();       // a funky little dance riff
Samples superman();    // a heroic call over a whoosh
Samples balloon();     // a rubbery squeak as it fills, then floating away
Samples wingFly();     // wing beats and a chirp
Samples zorvelKast();  // a shimmering spell
Samples robatDance();  // bleeps, bloops and a servo whirr
Samples fart();        // the obvious, with a wobble and a "pfft"
Samples split();       // a stretching twang that splits into two tones
Samples penguin();     // squawky honks
Samples pee();         // a trickle with little bubbles
Samples bootyShow();   // a bouncy bass wiggle with a slide whistle

}  // namespace sound_generator
