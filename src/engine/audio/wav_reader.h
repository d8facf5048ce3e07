// Reads the game's sound files: RIFF WAVE with 16-bit PCM or IMA ADPCM samples, mono or stereo.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

struct WavReadResult {
  std::optional<AudioClip> clip;
  std::string error;  // empty when `clip` is set
};

// Parses a whole file's bytes. Chunks other than "fmt " and "data" are skipped; anything truncated, of
// another sample format or of more than two channels is refused with a one-line reason.
WavReadResult readWav(std::string_view bytes, std::string name);

}  // namespace engine
