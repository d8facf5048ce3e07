// The silent audio backend: headless runs and machines without a sound device. It plays nothing but keeps
// what a real device would (clip, volume, pitch, loop, playing, position advancing with real time, so a
// clip that does not loop stops at its end), and counts the plays, so tests can read what was heard.
#pragma once

#include <functional>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace engine {

class World;

class NullAudioBackend final : public AudioBackend {
 public:
  struct VoiceState {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    int playCount = 0;  // play() calls since the voice was made
    bool started = false;
    bool paused = false;  // holding its place; not playing
    double position = 0.0;  // seconds into the clip at `since`
    double since = 0.0;     // real seconds, on the clock
  };

  // `realClock` gives real seconds; playback positions advance with it.
  explicit NullAudioBackend(std::function<double()> realClock);

  Voice createVoice() override;
  void destroyVoice(Voice voice) override;
  void setClip(Voice voice, std::shared_ptr<const AudioClip> clip) override;
  void setVolume(Voice voice, float volume) override;
  void setPitch(Voice voice, float pitch) override;
  void setLoop(Voice voice, bool loop) override;
  void play(Voice voice) override;
  void stop(Voice voice) override;
  void setPaused(Voice voice, bool paused) override;
  bool isPlaying(Voice voice) const override;
  float playbackTime(Voice voice) const override;

  // A voice's state as last set, or nullptr for a voice that does not exist.
  const VoiceState* state(Voice voice) const;

 private:
  // Folds the time played so far into `position`, so a change of pitch or loop applies from now on.
  void settle(VoiceState& state) const;
  double positionNow(const VoiceState& state) const;

  std::function<double()> clock_;
  std::unordered_map<Voice, VoiceState> voices_;
  Voice nextVoice_ = 1;
};

// Installs a null backend that runs on the world's real clock, and returns it for tests to read.
NullAudioBackend& installNullAudio(World& world);

}  // namespace engine
