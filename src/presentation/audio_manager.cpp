// The sound table's set-up and its operations by name.
#include "presentation/audio_manager.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace presentation {

// Gives every listed sound a source of its own in Awake, then drives those sources one at a time
// by name or all together. The named operations share one lookup and do nothing when it yields no
// source. The operations on the whole table walk the same list and skip entries whose source
// handle is empty.
engine::Handle<AudioManager> AudioManager::instance;

void AudioManager::Awake() {
  engine::World& world = gameObject().world();
  // A later table leaves before it adds any source, so the first table's handle and sounds stay as
  // they are.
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
  if (engine::AudioSource* source = sourceOf(name)) source->play();
}

void AudioManager::Stop(const std::string& name) {
  if (engine::AudioSource* source = sourceOf(name)) {
    source->setLoop(false);
    source->stop();
  }
}

void AudioManager::SetVolume(const std::string& name, float volume) {
  if (engine::AudioSource* source = sourceOf(name)) source->setVolume(volume);
}

void AudioManager::Mute() {
  for (const Sound& sound : sounds) {
    if (sound.source) sound.source->setVolume(0.0f);
  }
}

void AudioManager::Unmute() {
  for (const Sound& sound : sounds) {
    if (sound.source) sound.source->setVolume(1.0f);
  }
}

void AudioManager::OnApplicationPause(bool paused) {
  for (const Sound& sound : sounds) {
    if (sound.source) sound.source->setPaused(paused);
  }
}

engine::AudioSource* AudioManager::sourceOf(const std::string& name) const {
  for (const Sound& sound : sounds) {
    // The first match ends the search even if its source is empty; a later entry of the same name
    // is not tried.
    if (sound.name == name) return sound.source.get();
  }
  return nullptr;
}

}  // namespace presentation
