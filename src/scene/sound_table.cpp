// Building the sound table.
#include "scene/sound_table.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "fun/fun_types.h"
#include "presentation/audio_manager.h"

namespace scene {
namespace {

// The match's own sounds; the music loops for as long as the match lasts, the rest play once.
constexpr const char* kMusic = "Main Music";
constexpr const char* kMatchSounds[] = {"Win", "Lose", "Click", "Jump"};

presentation::Sound entry(const std::string& name, bool loop) {
  return {name, engine::loadAudioClip(name), 1.0f, 1.0f, loop, {}};
}

}  // namespace

void buildSoundTable(engine::World& world) {
  // The table takes its sounds before it wakes, when it gives each its source; a table that survives from
  // an earlier load of the scene makes this one go at once.
  world.beginBuild();
  auto& table = world.createObject("Audio Manager").addComponent<presentation::AudioManager>();
  table.sounds.push_back(entry(kMusic, true));
  for (const char* name : kMatchSounds) table.sounds.push_back(entry(name, false));
  for (const fun::FunType& type : fun::kFunTypes) table.sounds.push_back(entry(std::string(type.funName), false));
  world.endBuild();
}

}  // namespace scene
