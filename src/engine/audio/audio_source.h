// A sound player attached to a scene object: a clip with its volume, pitch and loop flag, started and
// stopped by the game. It plays through the backend its world had when the source was added.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  explicit AudioSource(GameObject& owner);
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Stops the source; nullptr leaves it with nothing to play.
  void setClip(std::shared_ptr<const AudioClip> clip);
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void setPitch(float pitch);  // playback speed, at least 0
  bool loop() const { return loop_; }
  void setLoop(bool loop);

  // From the start of the clip, also when already playing.
  void play();
  void stop();
  // Paused, it holds its place; unpaused, it plays on from there (a source that was not paused stays as it is).
  void setPaused(bool paused);
  // Playing until stopped or, without loop, until the clip's end; always false without a backend.
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;

  // The backend's voice for this source (0 without a backend), for backends and their tests.
  AudioBackend::Voice voice() const { return voice_; }

 private:
  std::shared_ptr<AudioBackend> backend_;
  AudioBackend::Voice voice_ = 0;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
};

}  // namespace engine
