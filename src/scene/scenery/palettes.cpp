// The times of day behind the level bands, and the grounds they are walked over.
//
// How the colours work together on screen:
// - The sky is the gradient's colour at the top of the screen fading into the fog colour at the horizon
//   (the camera's clear colour follows the fog), so the fog colour is also the colour of the horizon's
//   haze, and the fogged ground meets the sky without a seam.
// - The back mountains sit nearer the fog colour than the front ones: further away, hazier.
// - The light colours the jumpers, the crowd and the ground, and tints the sky elements.
// - Five levels make one band and step every palette one entry, so each step moves every colour by a
//   visible amount (at least about 13 of 255 in each palette, usually far more) and the sky, the largest
//   thing on screen, always changes.
#include "scene/scenery/palettes.h"

namespace scene::palettes {
namespace {

struct TimeOfDay {
  engine::Color sky;    // the sky gradient's colour, at the top of the screen
  engine::Color fog;    // the fog and the horizon's haze
  engine::Color back;   // the far mountain range
  engine::Color front;  // the near mountain range
  engine::Color light;  // the sun (or the moon)
};

constexpr engine::Color rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// Indexed by colour entry: 0 is night (levels 81 and above) and 16 the first morning (levels 1 to 5).
// Read from the bottom up to follow a player's journey.
constexpr std::array<TimeOfDay, kEntries> kDay{{
    // 0, levels 81+: night. Deep navy above a blue-black horizon; the moonlight stays strong enough
    // (about 0.45 with the ambient) that the jumpers' costumes still read against the dark.
    {rgb(0.03f, 0.04f, 0.14f), rgb(0.11f, 0.13f, 0.26f), rgb(0.13f, 0.15f, 0.28f), rgb(0.06f, 0.07f, 0.15f),
     rgb(0.36f, 0.42f, 0.66f)},
    // 1, levels 76-80: the last of the twilight, a violet glow left on the horizon.
    {rgb(0.08f, 0.09f, 0.25f), rgb(0.27f, 0.24f, 0.42f), rgb(0.23f, 0.20f, 0.36f), rgb(0.13f, 0.11f, 0.22f),
     rgb(0.48f, 0.46f, 0.68f)},
    // 2, levels 71-75: blue hour; the light turns from rose to lilac.
    {rgb(0.14f, 0.13f, 0.33f), rgb(0.45f, 0.32f, 0.50f), rgb(0.36f, 0.24f, 0.40f), rgb(0.20f, 0.14f, 0.26f),
     rgb(0.62f, 0.49f, 0.66f)},
    // 3, levels 66-70: dusk, a mauve horizon under an indigo sky.
    {rgb(0.21f, 0.16f, 0.39f), rgb(0.66f, 0.38f, 0.49f), rgb(0.50f, 0.28f, 0.42f), rgb(0.27f, 0.16f, 0.28f),
     rgb(0.76f, 0.49f, 0.57f)},
    // 4, levels 61-65: afterglow; the sun is gone and the horizon turns from red to pink.
    {rgb(0.29f, 0.19f, 0.45f), rgb(0.84f, 0.42f, 0.43f), rgb(0.64f, 0.32f, 0.42f), rgb(0.34f, 0.19f, 0.30f),
     rgb(0.88f, 0.49f, 0.45f)},
    // 5, levels 56-60: the sun touching the hills, a red horizon and crimson mountains.
    {rgb(0.35f, 0.23f, 0.49f), rgb(0.94f, 0.47f, 0.35f), rgb(0.74f, 0.37f, 0.40f), rgb(0.40f, 0.22f, 0.32f),
     rgb(0.96f, 0.53f, 0.37f)},
    // 6, levels 51-55: sunset, the warmest entry: orange horizon and light under a purple sky.
    {rgb(0.38f, 0.27f, 0.53f), rgb(0.99f, 0.56f, 0.36f), rgb(0.80f, 0.44f, 0.42f), rgb(0.46f, 0.28f, 0.36f),
     rgb(1.00f, 0.60f, 0.37f)},
    // 7, levels 46-50: the sun low, the horizon deep amber.
    {rgb(0.37f, 0.30f, 0.57f), rgb(1.00f, 0.65f, 0.42f), rgb(0.82f, 0.51f, 0.48f), rgb(0.50f, 0.33f, 0.40f),
     rgb(1.00f, 0.67f, 0.42f)},
    // 8, levels 41-45: golden hour, apricot haze; the sky's top starts to lose its blue.
    {rgb(0.34f, 0.33f, 0.61f), rgb(1.00f, 0.73f, 0.49f), rgb(0.80f, 0.57f, 0.54f), rgb(0.50f, 0.38f, 0.42f),
     rgb(1.00f, 0.74f, 0.48f)},
    // 9, levels 36-40: early golden hour, honey light.
    {rgb(0.31f, 0.36f, 0.66f), rgb(0.98f, 0.79f, 0.57f), rgb(0.76f, 0.61f, 0.60f), rgb(0.48f, 0.41f, 0.46f),
     rgb(1.00f, 0.80f, 0.56f)},
    // 10, levels 31-35: late afternoon, a sandy haze on the horizon.
    {rgb(0.27f, 0.38f, 0.71f), rgb(0.92f, 0.83f, 0.68f), rgb(0.68f, 0.63f, 0.67f), rgb(0.44f, 0.43f, 0.49f),
     rgb(1.00f, 0.86f, 0.66f)},
    // 11, levels 26-30: afternoon, the haze turning from blue to warm grey; the light just warm.
    {rgb(0.22f, 0.40f, 0.77f), rgb(0.84f, 0.84f, 0.80f), rgb(0.60f, 0.63f, 0.73f), rgb(0.39f, 0.45f, 0.53f),
     rgb(1.00f, 0.91f, 0.76f)},
    // 12, levels 21-25: early afternoon, the blue a little softer than at noon.
    {rgb(0.19f, 0.43f, 0.84f), rgb(0.72f, 0.83f, 0.90f), rgb(0.52f, 0.63f, 0.80f), rgb(0.33f, 0.47f, 0.57f),
     rgb(1.00f, 0.96f, 0.88f)},
    // 13, levels 16-20: noon, the deepest blue and white light, the crispest entry.
    {rgb(0.18f, 0.48f, 0.92f), rgb(0.62f, 0.81f, 0.96f), rgb(0.47f, 0.66f, 0.86f), rgb(0.29f, 0.50f, 0.62f),
     rgb(1.00f, 1.00f, 1.00f)},
    // 14, levels 11-15: late morning, the sky deepening toward noon.
    {rgb(0.26f, 0.56f, 0.94f), rgb(0.70f, 0.85f, 0.97f), rgb(0.52f, 0.70f, 0.88f), rgb(0.34f, 0.55f, 0.64f),
     rgb(1.00f, 0.98f, 0.93f)},
    // 15, levels 6-10: morning, still a pale haze.
    {rgb(0.34f, 0.62f, 0.95f), rgb(0.78f, 0.89f, 0.97f), rgb(0.58f, 0.74f, 0.88f), rgb(0.40f, 0.60f, 0.66f),
     rgb(1.00f, 0.95f, 0.86f)},
    // 16, levels 1-5: a bright, fresh morning: light sky, almost white haze, teal hills, a sun with a
    // touch of gold. The brightest sky of the game, so a new player starts somewhere cheerful.
    {rgb(0.42f, 0.68f, 0.96f), rgb(0.86f, 0.93f, 0.97f), rgb(0.66f, 0.79f, 0.90f), rgb(0.47f, 0.66f, 0.70f),
     rgb(1.00f, 0.92f, 0.80f)},
}};

template <engine::Color TimeOfDay::*Field>
Palette column() {
  Palette palette;
  for (int i = 0; i < kEntries; ++i) palette[i] = kDay[i].*Field;
  return palette;
}

}  // namespace

const Palette& lightColors() {
  static const Palette palette = column<&TimeOfDay::light>();
  return palette;
}

const Palette& fogColors() {
  static const Palette palette = column<&TimeOfDay::fog>();
  return palette;
}

const Palette& mountainFrontColors() {
  static const Palette palette = column<&TimeOfDay::front>();
  return palette;
}

const Palette& mountainBackColors() {
  static const Palette palette = column<&TimeOfDay::back>();
  return palette;
}

const Palette& skyGradientColors() {
  static const Palette palette = column<&TimeOfDay::sky>();
  return palette;
}

const std::array<GroundLook, kGroundKinds>& groundLooks() {
  // A landscape for each stretch of the day, so a player also travels: fresh meadow in the morning,
  // sand at noon, dry grass in the afternoon, red rock in the golden hour, dark grass under the sunset,
  // snow turned lilac by the dusk, a green meadow under the moon. (Snow under the sunset's orange light
  // read as pink sand; under the dusk's it reads as snow.) The colours are those of the lit ground; the
  // textures only shade them.
  static const std::array<GroundLook, kGroundKinds> looks{{
      {"Ground Meadow", rgb(0.50f, 0.76f, 0.36f)},
      {"Ground Sand", rgb(0.93f, 0.82f, 0.58f)},
      {"Ground Dry Grass", rgb(0.74f, 0.72f, 0.36f)},
      {"Ground Rock", rgb(0.70f, 0.50f, 0.40f)},
      {"Ground Dark Grass", rgb(0.30f, 0.50f, 0.30f)},
      {"Ground Snow", rgb(0.92f, 0.94f, 1.00f)},
      {"Ground Night Meadow", rgb(0.22f, 0.40f, 0.32f)},
  }};
  return looks;
}

}  // namespace scene::palettes
