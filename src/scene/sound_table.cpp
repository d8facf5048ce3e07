// Building the sound table: every sound the game plays by name, with its clip, volume and pitch (the mix
// and its reasons are in sound_values.h).
#include "scene/sound_table.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "fun/fun_types.h"
#include "presentation/audio_manager.h"
#include "scene/sound_values.h"
#include "vocabulary/sound_names.h"

namespace scene {
namespace {

namespace names = presentation::sound_names;
namespace values = sound_values;

// The match's own sounds; the music loops for as long as the match lasts, the rest play once.
constexpr const char* kMusic = "Main Music";
constexpr const char* kMatchSounds[] = {"Win", "Lose", "Click"};
constexpr const char* kJump = "Jump";
// Clips heard under more than one name, at another volume or pitch.
constexpr const char* kMoveClip = "Move";
constexpr const char* kComboClip = "Combo";

presentation::Sound entry(const std::string& name, const std::string& clip, float volume, float pitch = 1.0f,
                          bool loop = false) {
  return {name, engine::loadAudioClip(clip), volume, pitch, loop, {}};
}

presentation::Sound entry(const std::string& name, float volume) { return entry(name, name, volume); }

static_assert(values::kComboSteps.size() == names::kComboBadges, "one step of the chime per badge");

float semitonesUp(int steps) { return std::pow(2.0f, static_cast<float>(steps) / 12.0f); }

}  // namespace

void buildSoundTable(engine::World& world) {
  // The table takes its sounds before it wakes, when it gives each its source; a table that survives from
  // an earlier load of the scene makes this one go at once.
  world.beginBuild();
  auto& table = world.createObject("Audio Manager").addComponent<presentation::AudioManager>();
  auto& sounds = table.sounds;
  sounds.push_back(entry(kMusic, kMusic, values::kMusic, 1.0f, true));
  for (const char* name : kMatchSounds) sounds.push_back(entry(name, values::kFull));
  sounds.push_back(entry(kJump, values::kJump));
  sounds.push_back(entry(names::kCrash, values::kCrash));
  sounds.push_back(entry(names::kLand, values::kLand));
  sounds.push_back(entry(names::kMove, kMoveClip, values::kMove));
  sounds.push_back(entry(names::kAIMove, kMoveClip, values::kAIMove, values::kAIMovePitch));
  for (int badge = 0; badge < names::kComboBadges; ++badge) {
    const float pitch = semitonesUp(values::kComboSteps[static_cast<std::size_t>(badge)]);
    sounds.push_back(entry(names::comboSound(badge), kComboClip, values::kCombo, pitch));
    sounds.push_back(entry(names::aiComboSound(badge), kComboClip, values::kAICombo, pitch * values::kAIComboPitch));
  }
  sounds.push_back(entry(names::kRingPass, values::kRingPass));
  sounds.push_back(entry(names::kRingBreak, values::kRingBreak));
  sounds.push_back(entry(names::kSawWhirr, values::kSawWhirr));
  sounds.push_back(entry(names::kSawHit, values::kSawHit));
  sounds.push_back(entry(names::kTick, values::kTick));
  for (const fun::FunType& type : fun::kFunTypes) sounds.push_back(entry(std::string(type.funName), values::kFull));
  world.endBuild();
}

}  // namespace scene
