// AudioManager: the game's one sound table. Everything heard is played, stopped and set by name through it;
// it survives scene reloads, so music and a reloading click carry on, and muting sets volumes, never stops.
// Callers look up the live table (findObjectOfType) at each call.
#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "presentation/sound.h"

namespace presentation {

class AudioManager : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // The first table made; a table made by a later load of the scene destroys itself.
  static engine::Handle<AudioManager> instance;
  // A developer aid: every sound played is logged with its clip, pitch, volume, the real seconds since the
  // world started and the machine's clock, and every one stopped, so a recording of what was heard can be
  // matched to what happened (scripts/record-sound). Off unless the app turns it on.
  static bool logPlays;

  std::vector<Sound> sounds;

  // Keeps the first table (surviving reloads) and gives each of its sounds its own source.
  void Awake() override;

  // Each takes the first sound of that name; a name no sound has is ignored.
  void Play(const std::string& name);  // from the start of the clip
  void Stop(const std::string& name);  // also ends its loop, so a later Play plays it once
  void SetVolume(const std::string& name, float volume);
  // Back to the volume its entry gives it, the mix the table was made with.
  void ResetVolume(const std::string& name);
  // Every source at volume 0, still playing; Unmute gives each back its entry's volume.
  void Mute();
  void Unmute();
  // The game's sounds hold while the app is away (focus lost, minimised) and play on when it is back.
  void OnApplicationPause(bool paused) override;

 private:
  const Sound* soundOf(const std::string& name) const;
  engine::AudioSource* sourceOf(const std::string& name) const;
};

}  // namespace presentation
