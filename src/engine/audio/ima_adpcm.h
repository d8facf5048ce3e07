// IMA ADPCM, WAVE format 0x0011: four bits a sample, a quarter of 16-bit PCM's size. The browser build ships
// its sounds in it (scripts/web/package, tools/sound_packer), as WAV barely compresses and the page's data
// has a download budget; the desktop game keeps the PCM files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// How the samples are cut into blocks: each block starts with one exact sample and the step index for
// each channel (4 bytes a channel), then 4-bit codes, eight samples of one channel to each 4-byte group.
struct ImaAdpcmBlocks {
  int channels = 1;
  int blockAlign = 0;        // bytes a block
  int samplesPerBlock = 0;   // frames a block, the header's one included
};

// The frames a block of `blockAlign` bytes holds; 0 when no whole block of that size fits the channels.
int imaAdpcmSamplesPerBlock(int channels, int blockAlign);

// The interleaved samples of `frames` frames from whole blocks; nullopt when the data holds fewer frames,
// is not whole blocks, or a block's step index is out of the table.
std::optional<std::vector<std::int16_t>> decodeImaAdpcm(std::string_view data, const ImaAdpcmBlocks& blocks,
                                                        int frames);

// The clip as a WAVE file in IMA ADPCM: blocks of 512 bytes a channel (1017 frames, 46 ms at 22050 Hz), the
// last one padded with its final sample, and a "fact" chunk holding the true number of frames.
std::string imaAdpcmWavBytes(const AudioClip& clip);

}  // namespace engine
