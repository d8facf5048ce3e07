// Audio sources: their settings are kept here and mirrored to the backend's voice.
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/game_object.h"

namespace engine {

AudioSource::AudioSource(GameObject& owner) : Component(owner), backend_(audioBackendOf(owner.world())) {
  if (backend_) voice_ = backend_->createVoice();
}

// The shared pointer keeps the backend alive until here, even when the world has already dropped
// its own reference.
AudioSource::~AudioSource() {
  if (backend_) backend_->destroyVoice(voice_);
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  // Passes the member, since the parameter was emptied by the move above.
  if (backend_) backend_->setClip(voice_, clip_);
}

void AudioSource::setVolume(float volume) {
  // The clamped value is both kept and forwarded, so 1.5 is stored and played as 1.
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (backend_) backend_->setVolume(voice_, volume_);
}

void AudioSource::setPitch(float pitch) {
  pitch_ = std::max(pitch, 0.0f);
  if (backend_) backend_->setPitch(voice_, pitch_);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (backend_) backend_->setLoop(voice_, loop_);
}

// Without a backend the request is dropped, not remembered: backend_ is set only in the
// constructor.
void AudioSource::play() {
  if (backend_) backend_->play(voice_);
}

void AudioSource::stop() {
  if (backend_) backend_->stop(voice_);
}

void AudioSource::setPaused(bool paused) {
  if (backend_) backend_->setPaused(voice_, paused);
}

bool AudioSource::isPlaying() const { return backend_ && backend_->isPlaying(voice_); }

float AudioSource::time() const { return backend_ ? backend_->playbackTime(voice_) : 0.0f; }

}  // namespace engine
