// Painting the costumes pixel by pixel from patterns that repeat round the picture's left and right edges,
// so a limb shows no seam where the picture closes round it. Line widths are in pixels of the picture.
#include "scene/fun/fun_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "scene/fun/fun_values.h"
#include "scene/parts/picture_canvas.h"
#include "scene/parts/tile_noise.h"

namespace scene {
namespace {

namespace fv = fun_values;

constexpr int kSize = 128;
constexpr float kPi = 3.14159265f;

// Paints every pixel with `at(u, v)`, u and v from 0 to 1 at the pixel's centre.
std::shared_ptr<const engine::Picture> paint(const std::function<engine::Color(float, float)>& at) {
  auto picture = std::make_shared<engine::Picture>();
  picture->width = picture->height = kSize;
  picture->rgba.resize(static_cast<size_t>(kSize) * kSize * 4);
  auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const engine::Color c = at((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize);
      std::uint8_t* pixel = &picture->rgba[(static_cast<size_t>(y) * kSize + x) * 4];
      pixel[0] = byte(c.r);
      pixel[1] = byte(c.g);
      pixel[2] = byte(c.b);
      pixel[3] = 255;
    }
  }
  return picture;
}

// How far (in pixels) u lies from the nearest of `count` evenly spaced lines round the picture.
float pixelsFromLines(float u, int count) {
  const float step = 1.0f / static_cast<float>(count);
  const float from = std::abs(u / step - std::round(u / step)) * step;
  return from * kSize;
}

// 1 inside a line `width` pixels wide at `distance` pixels from its middle, fading over a pixel.
float line(float distance, float width) {
  return 1.0f - smoothstep(width / 2.0f - 0.5f, width / 2.0f + 0.5f, distance);
}

engine::Color shade(const engine::Color& c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

engine::Color zombieAt(float u, float v) {
  const float x = u * kSize;
  const float y = v * kSize;
  // Mottled skin under a few broad rags, whole shapes with edges torn ragged by a fine noise so they read
  // as torn cloth and not as camouflage; small sores dotted over the rest.
  const engine::Color skin = shade(fv::kZombieSkin, 0.84f + 0.16f * tileNoise(x, y, kSize, 16, 16, 21));
  const float rags = tileNoise(x, y, kSize, 4, 4, 22) + 0.24f * (tileNoise(x, y, kSize, 32, 32, 23) - 0.5f);
  const float sores = tileNoise(x, y, kSize, 16, 16, 24);
  engine::Color c = mix(skin, fv::kZombieSore, smoothstep(0.84f, 0.86f, sores));
  c = mix(c, shade(fv::kZombieRags, 0.8f + 0.2f * tileNoise(x, y, kSize, 16, 16, 25)), smoothstep(0.58f, 0.6f, rags));
  return c;
}

engine::Color webAt(float u, float v) {
  // Threads round the body and rows of cross threads sagging between them, as a web hangs.
  constexpr int kSpokes = 8;
  constexpr int kRows = 7;
  const float spoke = line(pixelsFromLines(u, kSpokes), 3.0f);
  const float cell = u * kSpokes - std::floor(u * kSpokes);
  const float sag = 0.05f * std::sin(kPi * cell);
  const float rowAt = (v - sag) * kRows;
  const float row = line(std::abs(rowAt - std::round(rowAt)) / kRows * kSize, 2.5f);
  return mix(fv::kSpiderRed, fv::kSpiderWeb, std::max(spoke, row));
}

engine::Color boneAt(float u, float v) {
  // White at the top and bottom of every part: the skull's crown and jaw, the knobs at the limbs' ends.
  const float ends = std::max(1.0f - smoothstep(0.27f, 0.29f, v), smoothstep(0.73f, 0.75f, v));
  // Below the crown, a white brow band with two dark sockets in front (and behind, for a body seen from
  // its back): on the head they are the skull's eyes.
  const float brow = smoothstep(0.27f, 0.29f, v) * (1.0f - smoothstep(0.47f, 0.49f, v));
  float sockets = 0.0f;
  for (const float eye : {0.19f, 0.31f, 0.69f, 0.81f}) {
    const float du = (u - eye) / 0.05f;
    const float dv = (v - 0.39f) / 0.07f;
    sockets = std::max(sockets, 1.0f - smoothstep(0.85f, 1.0f, std::sqrt(du * du + dv * dv)));
  }
  // Down the middle, thin bones along each quarter: the nose and spine, a limb's shaft seen from any side.
  const float shafts = line(pixelsFromLines(u, 4), 6.0f);
  // Ribs (on the head, teeth) across the front and the back only, sloping down from the breastbone.
  const float fromFront = std::min(std::abs(u - 0.25f), std::abs(u - 0.75f));
  float ribs = 0.0f;
  if (fromFront < 0.15f) {
    const float slope = 0.04f * fromFront / 0.15f;
    for (const float rib : {0.53f, 0.6f, 0.67f}) ribs = std::max(ribs, line(std::abs(v - slope - rib) * kSize, 4.0f));
  }
  const float white = std::max({ends, brow * (1.0f - sockets), shafts * (1.0f - sockets), ribs});
  return mix(fv::kBoneShadow, fv::kBone, white);
}

}  // namespace

std::shared_ptr<const engine::Picture> zombieSkin() {
  static const auto picture = paint(zombieAt);
  return picture;
}

std::shared_ptr<const engine::Picture> spiderWeb() {
  static const auto picture = paint(webAt);
  return picture;
}

std::shared_ptr<const engine::Picture> skeletonBones() {
  static const auto picture = paint(boneAt);
  return picture;
}

}  // namespace scene
