// The sound table fixture.
#include "support/table_sounds.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/audio_system.h"
#include "engine/files.h"
#include "engine/null/null_audio_backend.h"
#include "presentation/audio_manager.h"
#include "scene/sound_table.h"

namespace testing_support {
namespace {

// Play counts exist only in the null backend, so a world with another one stops the test with an
// exception.
const engine::NullAudioBackend& backendOf(const engine::World& world) {
  const auto* backend = dynamic_cast<const engine::NullAudioBackend*>(engine::audioBackendOf(world).get());
  if (backend == nullptr) throw std::logic_error("the sound table fixture needs the null audio backend");
  return *backend;
}

}  // namespace

// The assets path is set by a free function and not on the world, so it would outlast this
// fixture; the destructor therefore sets it again.
TableSounds::TableSounds(engine::World& world) : world_(world) {
  engine::setAssetsPath(SEESAW_SOURCE_ASSETS);
  scene::buildSoundTable(world);
}

TableSounds::~TableSounds() { engine::setAssetsPath(""); }

const presentation::Sound& TableSounds::entry(const std::string& name) const {
  const auto* table = world_.findObjectOfType<presentation::AudioManager>();
  if (table != nullptr) {
    for (const presentation::Sound& sound : table->sounds) {
      if (sound.name == name) return sound;
    }
  }
  // The failure names the missing sound in the test's report; the throw is needed because there is
  // no entry to return a reference to. A scene without a table ends here too.
  ADD_FAILURE() << "the sound table has no \"" << name << "\"";
  throw std::invalid_argument(name);
}

int TableSounds::plays(const std::string& name) const {
  const auto* state = backendOf(world_).state(entry(name).source->voice());
  // A voice the backend has no state for counts as never played.
  return state != nullptr ? state->playCount : 0;
}

bool TableSounds::playing(const std::string& name) const { return entry(name).source->isPlaying(); }

TableSounds::Marks TableSounds::mark() const {
  Marks marks;
  const auto* table = world_.findObjectOfType<presentation::AudioManager>();
  if (table == nullptr) return marks;
  for (const presentation::Sound& sound : table->sounds) marks.emplace(sound.name, plays(sound.name));
  return marks;
}

// Compares a new mark with the old one: a count going from 2 to 3 is heard, 2 to 2 is not. A name
// absent from the old mark is included whatever its count.
std::set<std::string> TableSounds::heardSince(const Marks& before) const {
  std::set<std::string> heard;
  for (const auto& [name, count] : mark()) {
    const auto was = before.find(name);
    if (was == before.end() || count > was->second) heard.insert(name);
  }
  return heard;
}

}  // namespace testing_support
