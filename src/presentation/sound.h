// Sound: one entry of the sound table, as the scene lists it; the table adds the source that plays it.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/handle.h"

namespace presentation {

struct Sound {
  std::string name;  // compared exactly, case-sensitively
  std::shared_ptr<const engine::AudioClip> clip;
  float volume = 1.0f;  // initial volume of its source, 0 to 1
  float pitch = 1.0f;
  bool loop = false;
  engine::Handle<engine::AudioSource> source;  // set by the table at creation, not by the scene
};

}  // namespace presentation
