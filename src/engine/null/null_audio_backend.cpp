// The silent backend's bookkeeping: a voice plays from `position` at `since`, advancing pitch seconds of clip
// per real second, and wraps (loop) or ends (no loop) at the clip's length.
#include "engine/null/null_audio_backend.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/world.h"

namespace engine {
namespace {

// A voice's position is not ticked but worked out on demand from a stored position, the clock
// reading it belongs to and the pitch. Changing pitch, loop or pause first settles the elapsed
// time under the old values, while play, stop and a new clip reset the position to zero. Without a
// clip the length is zero, and the voice does not count as playing.
double lengthOf(const NullAudioBackend::VoiceState& state) { return state.clip ? state.clip->length() : 0.0; }

}  // namespace

NullAudioBackend::NullAudioBackend(std::function<double()> realClock) : clock_(std::move(realClock)) {}

AudioBackend::Voice NullAudioBackend::createVoice() {
  const Voice voice = nextVoice_++;
  voices_[voice] = VoiceState{};
  return voice;
}

void NullAudioBackend::destroyVoice(Voice voice) { voices_.erase(voice); }

// A new clip halts the voice, which stays silent until play is called again.
void NullAudioBackend::setClip(Voice voice, std::shared_ptr<const AudioClip> clip) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.clip = std::move(clip);
  it->second.started = false;
  it->second.position = 0.0;
}

void NullAudioBackend::setVolume(Voice voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::setPitch(Voice voice, float pitch) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Must come before the new pitch is stored. After 2 s at pitch 1 and 3 s at pitch 2 the position
  // is 2 + 6 = 8; unsettled, all 5 s would count double and give 10.
  settle(it->second);
  it->second.pitch = pitch;
}

void NullAudioBackend::setLoop(Voice voice, bool loop) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  settle(it->second);
  it->second.loop = loop;
}

void NullAudioBackend::play(Voice voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  ++it->second.playCount;
  it->second.started = true;
  it->second.paused = false;
  it->second.position = 0.0;
  it->second.since = clock_();
}

void NullAudioBackend::stop(Voice voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.started = false;
  it->second.position = 0.0;
}

void NullAudioBackend::setPaused(Voice voice, bool paused) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.started || it->second.paused == paused) return;
  // On pausing this stores the place reached. On resuming the flag is still set, so the position
  // holds and only `since` moves to now, which leaves the paused time out.
  settle(it->second);
  it->second.paused = paused;
}

bool NullAudioBackend::isPlaying(Voice voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.started || it->second.paused) return false;
  const double length = lengthOf(it->second);
  if (length <= 0.0) return false;
  return it->second.loop || positionNow(it->second) < length;
}

float NullAudioBackend::playbackTime(Voice voice) const {
  if (!isPlaying(voice)) return 0.0f;
  const VoiceState& state = voices_.at(voice);
  const double position = positionNow(state);
  // A loop's raw position keeps growing between settles: 5 s into a 2 s clip reads as 1.
  return static_cast<float>(state.loop ? std::fmod(position, lengthOf(state)) : position);
}

const NullAudioBackend::VoiceState* NullAudioBackend::state(Voice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

double NullAudioBackend::positionNow(const VoiceState& state) const {
  if (state.paused) return state.position;
  return state.position + (clock_() - state.since) * state.pitch;
}

void NullAudioBackend::settle(VoiceState& state) const {
  const double now = clock_();
  if (state.started) {
    const double length = lengthOf(state);
    double position = positionNow(state);
    if (state.loop && length > 0.0) position = std::fmod(position, length);
    // A clip that has already ended stays ended whatever changes next.
    if (!state.loop && position >= length) state.started = false;
    // An ended voice goes back to zero, so turning loop on afterwards does not revive it.
    state.position = state.started ? position : 0.0;
  }
  state.since = now;
}

NullAudioBackend& installNullAudio(World& world) {
  // The clock holds a reference to the world, so the world must outlive the backend.
  auto backend = std::make_unique<NullAudioBackend>([&world] { return world.time.unscaledTime; });
  NullAudioBackend& installed = *backend;
  installAudioBackend(world, std::move(backend));
  return installed;
}

}  // namespace engine
