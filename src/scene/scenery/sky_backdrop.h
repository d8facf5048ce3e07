// SkyBackdrop: keeps the sky behind the scene in step with the level's style. The camera's clear colour
// follows the fog colour, so the horizon's haze, the fogged far ground and the sky below the gradient
// are one colour; the sky elements take the light's colour and fade by daylight (stars and the moon show
// best at night, the sun at day), whichever of them the match director shows.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"

namespace scene {

class SkyBackdrop : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  struct Element {
    engine::Handle<engine::Image> image;
    engine::Color color;  // its own colour, under a white light at full daylight
    bool lit = true;      // multiplied by the light's colour (its brightness and half its hue)
    // Share of its colour's alpha shown in the brightest sky and in the darkest one.
    float alphaByDay = 1.0f;
    float alphaByNight = 1.0f;
  };

  engine::Handle<engine::Camera> camera;
  engine::Handle<engine::Light> light;
  std::vector<Element> elements;

  // 0 for a night sky, 1 for a bright day, from how bright the fog (the horizon) is.
  static float daylight(const engine::Color& fog);

  void LateUpdate() override;
};

}  // namespace scene
