// Writes a generated sound as the game reads it: RIFF WAVE, 16-bit PCM, mono, 22050 samples per second.
#pragma once

#include <string>

#include "synth.h"

namespace sound_generator {

// The file's bytes. Samples are rounded to the nearest step and held within full scale.
std::string wavBytes(const Samples& sound);

}  // namespace sound_generator
