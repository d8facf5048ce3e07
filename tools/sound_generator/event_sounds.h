// The sounds of what happens in a match: landings and crashes, moves and combo badges, the rings, the fly
// saw and the last seconds of the countdown. Each is levelled like every one-shot (see levelOut); the sound
// table sets how loud each plays against the music.
#pragma once

#include "synth.h"

namespace sound_generator {

Samples crash();      // the see-saw breaking under a failed landing: a crack, a thud and splinters
Samples land();       // a clean landing on the see-saw: a soft, low "thup", heard every few seconds
Samples move();       // a move starting: a light airy swish
Samples combo();      // a combo badge: a bright mallet note on C6; the table raises its pitch per badge
Samples ringPass();   // a ring passed: a bright "ding" with a rising shimmer
Samples ringBreak();  // a ring broken: a glassy shatter
Samples sawWhirr();   // the fly saw's approach: a toothy buzz that swells and climbs over 3 s, then holds
Samples sawHit();     // a jumper hitting the fly saw: a metal clang with a grinding screech
Samples tick();       // one second of the countdown's last five: a dry woodblock

}  // namespace sound_generator
