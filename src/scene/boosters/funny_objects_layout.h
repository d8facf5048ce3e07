// FunnyObjectsLayout: stacks a funny-objects group's three objects on the side of its own volume that its
// jumper meets first, so that a jumper passing without a catch reaches the volume only after its last chance
// to reach an object: below the volume for a jumper that will rise through the group, above it for one that
// is already higher and will fall through it.
#pragma once

#include <string_view>

#include "engine/behaviour.h"

namespace scene {

class FunnyObjectsLayout : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  std::string_view jumperName;    // the side's jumper, as the scene names it
  float spacing = 1.6f;           // between neighbouring objects
  float topUnderVolume = 1.4f;    // rising: the top object this far under the volume's middle
  float lowestOverVolume = 2.6f;  // falling: the lowest object this far over it

  // As soon as the spawner has placed the group, before anything can touch it.
  void Awake() override;
};

}  // namespace scene
