// The game's own sound table in a fixture scene, heard through the silent backend the world fixture
// installs: how often each of its sounds was played, whether one is playing, and which were heard since a
// moment the test marked, so a test can say "this sound and no other".
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/world.h"
#include "presentation/sound.h"

namespace testing_support {

class TableSounds {
 public:
  // Builds the scene's sound table with the shipped clips into `world`, whose audio backend must be the
  // null one (WorldTest installs it).
  explicit TableSounds(engine::World& world);
  ~TableSounds();

  const presentation::Sound& entry(const std::string& name) const;
  int plays(const std::string& name) const;
  bool playing(const std::string& name) const;

  // Every entry's play count now; heardSince gives the names played again after such a mark.
  using Marks = std::map<std::string, int>;
  Marks mark() const;
  std::set<std::string> heardSince(const Marks& before) const;

 private:
  engine::World& world_;
};

}  // namespace testing_support
