// The sky's colours, brought up to date just before every frame is drawn.
#include "scene/scenery/sky_backdrop.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/render_settings.h"

namespace scene {
namespace {

// Horizon brightness of the darkest night and of a hazy day: between them the sky goes from night to day.
constexpr float kNightBrightness = 0.15f;
constexpr float kDayBrightness = 0.80f;
// How much of the light's hue the lit elements take: half, so morning clouds stay white rather than cream
// while sunset clouds still glow orange.
constexpr float kHueShare = 0.5f;

float brightness(const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

engine::Color softened(const engine::Color& light) {
  const float grey = brightness(light);
  return {grey + (light.r - grey) * kHueShare, grey + (light.g - grey) * kHueShare, grey + (light.b - grey) * kHueShare,
          1.0f};
}

}  // namespace

float SkyBackdrop::daylight(const engine::Color& fog) {
  return std::clamp((brightness(fog) - kNightBrightness) / (kDayBrightness - kNightBrightness), 0.0f, 1.0f);
}

void SkyBackdrop::LateUpdate() {
  const engine::RenderSettings& settings = engine::RenderSettings::of(gameObject().world());
  if (auto* eye = camera.get()) eye->backgroundColor = settings.fogColor;
  const float day = daylight(settings.fogColor);
  const engine::Light* sun = light.get();
  const engine::Color white{};
  const engine::Color shine = sun ? softened(sun->color) : white;
  for (const Element& element : elements) {
    auto* image = element.image.get();
    if (!image) continue;
    const engine::Color tint = element.lit ? shine : white;
    const float share = element.alphaByNight + (element.alphaByDay - element.alphaByNight) * day;
    image->color = {element.color.r * tint.r, element.color.g * tint.g, element.color.b * tint.b,
                    element.color.a * share};
  }
}

}  // namespace scene
