// The sound table's set-up and its operations by name.
#include "presentation/audio_manager.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace presentation {

engine::Handle<AudioManager> AudioManager::instance;

void AudioManager::Awake() {
  engine::World& world = gameObject().world();
  if (instance) {
    world.destroy(gameObject());
    return;
  }
  instance = this;
  world.keepAlive(gameObject());
  for (Sound& sound : sounds) {
    auto& source = gameObject().addComponent<engine::AudioSource>();
    source.setClip(sound.clip);
    source.setVolume(sound.volume);
    source.setPitch(sound.pitch);
    source.setLoop(sound.loop);
    sound.source = source;
  }
}

void AudioManager::Play(const std::string& name) {
  const Sound* sound = soundOf(name);
  if (!sound || !sound->source) return;
  sound->source->play();
}

void AudioManager::Stop(const std::string& name) {
  const Sound* sound = soundOf(name);
  if (!sound || !sound->source) return;
  sound->source->setLoop(false);
  sound->source->stop();
}

void AudioManager::SetVolume(const std::string& name, float volume) {
  if (engine::AudioSource* source = sourceOf(name)) source->setVolume(volume);
}

void AudioManager::ResetVolume(const std::string& name) {
  if (const Sound* sound = soundOf(name); sound && sound->source) sound->source->setVolume(sound->volume);
}

void AudioManager::Mute() {
  for (const Sound& sound : sounds) {
    if (sound.source) sound.source->setVolume(0.0f);
  }
}

void AudioManager::Unmute() {
  for (const Sound& sound : sounds) {
    if (sound.source) sound.source->setVolume(sound.volume);
  }
}

void AudioManager::OnApplicationPause(bool paused) {
  for (const Sound& sound : sounds) {
    if (sound.source) sound.source->setPaused(paused);
  }
}

const Sound* AudioManager::soundOf(const std::string& name) const {
  for (const Sound& sound : sounds) {
    if (sound.name == name) return &sound;
  }
  return nullptr;
}

engine::AudioSource* AudioManager::sourceOf(const std::string& name) const {
  const Sound* sound = soundOf(name);
  return sound ? sound->source.get() : nullptr;
}

}  // namespace presentation
