// The sound table's set-up and its operations by name.
#include "presentation/audio_manager.h"

#include <chrono>
#include <cstdio>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"

namespace presentation {

// Awake gives each entry of the sound table an audio source of its own, and the other methods
// reach that source through the entry, by name or for the whole table at once. Volume changes go
// to the source alone, so the table keeps the values that ResetVolume and Unmute return to. An
// unknown name or an entry without a source is passed over silently.
engine::Handle<AudioManager> AudioManager::instance;
bool AudioManager::logPlays = false;

namespace {

// Seconds on the machine's clock since the first sound logged. A recording runs on that clock; the game's
// real time does not quite (a replay counts the recorded frames, a stalled frame counts at most 1/3 s).
double clockSeconds() {
  // Set once, at the first call, so the first logged sound reads about zero and later ones count
  // from it.
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The pitch comes from the table but the volume from the source, so the line shows what SetVolume
// or Mute left there. An entry without a clip is logged with an empty clip name.
void logPlay(const Sound& sound, const engine::World& world) {
  char line[256];
  std::snprintf(line, sizeof line, "sound \"%s\" (clip \"%s\", pitch %.4f, volume %.3f) at %.3f s (clock %.3f s)",
                sound.name.c_str(), sound.clip ? sound.clip->name.c_str() : "", sound.pitch,
                sound.source ? sound.source->volume() : 0.0f, world.time.unscaledTime, clockSeconds());
  engine::Log::debug(line);
}

void logStop(const Sound& sound, const engine::World& world) {
  char line[160];
  // A long name is cut to fit the buffer, not written past its end.
  std::snprintf(line, sizeof line, "sound \"%s\" stopped at %.3f s (clock %.3f s)", sound.name.c_str(),
                world.time.unscaledTime, clockSeconds());
  engine::Log::debug(line);
}

}  // namespace

void AudioManager::Awake() {
  engine::World& world = gameObject().world();
  // A second manager removes its own object and returns before adding sources, so the first stays
  // the instance.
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
  if (logPlays) logPlay(*sound, gameObject().world());
}

void AudioManager::Stop(const std::string& name) {
  const Sound* sound = soundOf(name);
  if (!sound || !sound->source) return;
  // Play does not set the loop flag again; in this file only Awake copies it from the table.
  sound->source->setLoop(false);
  sound->source->stop();
  if (logPlays) logStop(*sound, gameObject().world());
}

void AudioManager::SetVolume(const std::string& name, float volume) {
  if (engine::AudioSource* source = sourceOf(name)) source->setVolume(volume);
}

void AudioManager::ResetVolume(const std::string& name) {
  if (const Sound* sound = soundOf(name); sound && sound->source) sound->source->setVolume(sound->volume);
}

// Only turns the sources down: they play on, and no muted state is kept, so a later SetVolume
// makes its sound audible again.
void AudioManager::Mute() {
  for (const Sound& sound : sounds) {
    if (sound.source) sound.source->setVolume(0.0f);
  }
}

// Goes back to the table's volume, not the one before Mute: a sound of 0.8 set to 0.3 and then
// muted returns at 0.8.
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

// When two entries share a name, the first one wins.
const Sound* AudioManager::soundOf(const std::string& name) const {
  for (const Sound& sound : sounds) {
    if (sound.name == name) return &sound;
  }
  return nullptr;
}

// Null covers both an unknown name and a missing source, so the caller needs one check.
engine::AudioSource* AudioManager::sourceOf(const std::string& name) const {
  const Sound* sound = soundOf(name);
  return sound ? sound->source.get() : nullptr;
}

}  // namespace presentation
