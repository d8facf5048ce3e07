// A sound the game can play: 16-bit PCM samples read once from `<assets>/sounds/<name>.wav` and shared by
// every source that plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 0;                 // frames per second
  int channels = 0;                   // 1 mono, 2 stereo
  std::vector<std::int16_t> samples;  // interleaved when stereo

  int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
  // Seconds at pitch 1.
  float length() const { return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f; }
};

// The clip named `name` from the asset folder's sounds/ folder. Clips are read once per file and kept; a
// file that is missing or not a clip the game can play is logged once and gives nullptr (a silent sound).
std::shared_ptr<const AudioClip> loadAudioClip(const std::string& name);

}  // namespace engine
