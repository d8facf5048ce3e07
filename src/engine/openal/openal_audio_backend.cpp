// OpenAL Soft behind the audio backend: one AL source per voice, one AL buffer per clip (uploaded the first
// time a voice is given the clip, kept until the backend closes). Sources are listener-relative at the
// origin, so every sound plays centred and at full level whatever the camera does.
#include "engine/openal/openal_audio_backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <unordered_map>

#include "engine/log.h"

namespace engine {
namespace {

class OpenAlAudioBackend final : public AudioBackend {
 public:
  OpenAlAudioBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

  ~OpenAlAudioBackend() override {
    for (const auto& [voice, source] : sources_) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  Voice createVoice() override {
    const Voice voice = nextVoice_++;
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
      if (!reportedNoSource_) Log::debug("OpenAL has no more sources: later sounds are silent");
      reportedNoSource_ = true;
      return voice;
    }
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    sources_[voice] = source;
    return voice;
  }

  void destroyVoice(Voice voice) override {
    auto it = sources_.find(voice);
    if (it == sources_.end()) return;
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    sources_.erase(it);
  }

  void setClip(Voice voice, std::shared_ptr<const AudioClip> clip) override {
    const ALuint source = sourceOf(voice);
    if (source == 0) return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferFor(clip)));
  }

  void setVolume(Voice voice, float volume) override {
    if (const ALuint source = sourceOf(voice)) alSourcef(source, AL_GAIN, volume);
  }

  void setPitch(Voice voice, float pitch) override {
    if (const ALuint source = sourceOf(voice)) alSourcef(source, AL_PITCH, pitch);
  }

  void setLoop(Voice voice, bool loop) override {
    if (const ALuint source = sourceOf(voice)) alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }

  // alSourcePlay on a playing source starts it again from the beginning.
  void play(Voice voice) override {
    if (const ALuint source = sourceOf(voice)) alSourcePlay(source);
  }

  void stop(Voice voice) override {
    if (const ALuint source = sourceOf(voice)) alSourceStop(source);
  }

  // alSourcePlay on a paused source resumes it where it was.
  void setPaused(Voice voice, bool paused) override {
    const ALuint source = sourceOf(voice);
    if (source == 0) return;
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(source);
    if (!paused && state == AL_PAUSED) alSourcePlay(source);
  }

  bool isPlaying(Voice voice) const override {
    const ALuint source = sourceOf(voice);
    if (source == 0) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

  float playbackTime(Voice voice) const override {
    const ALuint source = sourceOf(voice);
    if (source == 0) return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
  }

 private:
  ALuint sourceOf(Voice voice) const {
    auto it = sources_.find(voice);
    return it == sources_.end() ? 0 : it->second;
  }

  // 0 (no buffer) for no clip or one OpenAL refuses.
  ALuint bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return 0;
    if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.second;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    const ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, clip->samples.data(), static_cast<ALsizei>(clip->samples.size() * 2),
                 clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      Log::debug("OpenAL refused the clip \"" + clip->name + "\": it stays silent");
      alDeleteBuffers(1, &buffer);
      buffer = 0;
    }
    // Kept with its clip, so the key cannot be reused by another clip while the buffer exists.
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::unordered_map<Voice, ALuint> sources_;
  std::unordered_map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, ALuint>> buffers_;
  Voice nextVoice_ = 1;
  bool reportedNoSource_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> openOpenAlAudio() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<OpenAlAudioBackend>(device, context);
}

}  // namespace engine
