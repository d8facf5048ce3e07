// What plays the sound: one voice per audio source, driven by the source's settings. The OpenAL Soft
// backend plays through the sound card; the null backend plays nothing but keeps the same state.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioBackend {
 public:
  // A voice lives from createVoice to destroyVoice; 0 is never a voice.
  using Voice = std::uint32_t;

  virtual ~AudioBackend() = default;

  virtual Voice createVoice() = 0;
  virtual void destroyVoice(Voice voice) = 0;

  // Changing the clip stops the voice. nullptr: nothing to play.
  virtual void setClip(Voice voice, std::shared_ptr<const AudioClip> clip) = 0;
  virtual void setVolume(Voice voice, float volume) = 0;  // 0 to 1
  virtual void setPitch(Voice voice, float pitch) = 0;    // playback speed, 1 normal
  virtual void setLoop(Voice voice, bool loop) = 0;
  // Plays from the start of the clip, also when already playing.
  virtual void play(Voice voice) = 0;
  virtual void stop(Voice voice) = 0;
  // A paused voice holds its place and is not playing; unpausing plays on from there. Unpausing a voice
  // that was not paused changes nothing.
  virtual void setPaused(Voice voice, bool paused) = 0;

  // False once a clip that does not loop has played to its end.
  virtual bool isPlaying(Voice voice) const = 0;
  // Seconds into the clip (at pitch 1), 0 when stopped.
  virtual float playbackTime(Voice voice) const = 0;
};

}  // namespace engine
