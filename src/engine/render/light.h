// The sun of the scene: a directional light whose colour the match director changes with each level's style.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class World;

class Light : public Component {
 public:
  using Component::Component;

  Color color{1.0f, 0.96f, 0.9f, 1.0f};
  // Multiplies the colour: 1 lights a face turned to the light at its full colour.
  float intensity = 1.0f;
  bool enabled = true;

  // The way the light travels, in world space: the transform's forward.
  Vector3 direction() const;

  // The first enabled light on an active object in the current world, in creation order; nullptr if none.
  static Light* main();
  static Light* mainIn(World& world);
};

}  // namespace engine
