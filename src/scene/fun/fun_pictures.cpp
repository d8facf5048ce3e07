// Painting the fun panel: a dusky, soft-edged card that dims the flight behind the choice, four candy-coloured
// buttons that look raised until pressed, and the acts' emoji.
#include "scene/fun/fun_pictures.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/ui/pictures.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "scene/parts/picture_canvas.h"

namespace scene::fun_pictures {
namespace {

using engine::Color;
using engine::Picture;
using engine::Vector2;

// The backdrop: deep blue at a little over half cover, so the sky still shows through, with a faint lilac
// glow where the buttons gather. Its edge fades over kSoftEdge pixels.
constexpr Color kDusk{0.09f, 0.08f, 0.24f, 0.58f};
constexpr Color kGlow{0.78f, 0.62f, 1.0f, 0.22f};
constexpr float kSoftEdge = 90.0f;
constexpr float kBackdropCorner = 160.0f;
constexpr const char* kCaption = "Pick a trick!";
constexpr int kCaptionSize = 92;
constexpr Color kCaptionShadow{0.03f, 0.02f, 0.1f, 0.45f};
constexpr float kCaptionShadowDrop = 6.0f;

// One bright colour per position, apart in hue so a player can tell the buttons apart at a glance.
struct Position {
  std::string_view name;
  Color face;
};
constexpr std::array<Position, 4> kPositions{{
    {"Left", {1.0f, 0.42f, 0.55f, 1.0f}},
    {"Up", {1.0f, 0.72f, 0.16f, 1.0f}},
    {"Right", {0.16f, 0.76f, 0.68f, 1.0f}},
    {"Down", {0.58f, 0.44f, 0.98f, 1.0f}},
}};
// A raised button stands on a darker copy of itself this many pixels below; pressed, it sinks onto it.
constexpr float kRaise = 7.0f;
constexpr float kRim = 10.0f;
constexpr Color kRimColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kPressedHalo{1.0f, 0.92f, 0.45f, 0.9f};

// Emoji come at the font's one size whatever is asked; the panel scales the icon up on the GPU.
constexpr int kEmojiSize = 128;
// The acts' emoji, by act index: single code points, as the text backend draws each code point alone.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kActs{{
    {"Tarvo Dance", "💃"},
    {"Spiderman", "🕷"},
    {"Robat Dance", "🤖"},
    {"Zombie", "🧟"},
    {"Fluttering Wing", "🪽"},
    {"Ballon", "🎈"},
}};

Color scaled(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Color withAlpha(Color c, float alpha) {
  c.a = alpha;
  return c;
}

// Lays a white-with-alpha picture (rasterized text) over the canvas in `colour`, its top left at `at`.
void stamp(PictureCanvas& canvas, const Picture& words, Vector2 at, const Color& colour) {
  for (int y = 0; y < words.height; ++y) {
    for (int x = 0; x < words.width; ++x) {
      const float alpha = words.rgba[(static_cast<size_t>(y) * words.width + x) * 4 + 3] / 255.0f;
      canvas.over(static_cast<int>(at.x) + x, static_cast<int>(at.y) + y, colour, alpha);
    }
  }
}

Picture backdrop(Vector2 size, float captionFromTop, const Picture& words) {
  PictureCanvas canvas(static_cast<int>(size.x), static_cast<int>(size.y), kDusk);
  const Vector2 centre = size * 0.5f;
  const Vector2 half = size * 0.5f;
  canvas.shape(
      {0.0f, 0.0f}, size, [&](Vector2 p) { return roundedBoxDistance(p, centre, half, kBackdropCorner); },
      [&](Vector2 p) {
        const float inside = -roundedBoxDistance(p, centre, half, kBackdropCorner);
        return withAlpha(kDusk, kDusk.a * smoothstep(0.0f, kSoftEdge, inside));
      });
  // The glow sits where the buttons are: below the caption, in the lower part of the card.
  const Vector2 glowCentre{centre.x, (captionFromTop + size.y) * 0.5f + kSoftEdge * 0.25f};
  const float glowRadius = size.x * 0.42f;
  canvas.shape(
      {0.0f, 0.0f}, size, [&](Vector2 p) { return circleDistance(p, glowCentre, glowRadius); },
      [&](Vector2 p) {
        const float fall = 1.0f - smoothstep(0.0f, glowRadius, glm::length(p - glowCentre));
        return withAlpha(kGlow, kGlow.a * fall);
      });
  if (words.width > 0) {
    const Vector2 at{centre.x - words.width * 0.5f, captionFromTop - words.height * 0.5f};
    stamp(canvas, words, at + Vector2(0.0f, kCaptionShadowDrop), kCaptionShadow);
    stamp(canvas, words, at, kRimColor);
  }
  return canvas.picture();
}

// A round face with a white rim; raised, it has a highlight on top and its darker base below; pressed, it
// sits on its base, a shade lighter, in a warm halo.
Picture buttonFace(float diameter, const Color& face, bool pressed) {
  const float radius = diameter * 0.5f - kRaise - 3.0f;
  const float middle = diameter * 0.5f;
  const Vector2 base{middle, middle + kRaise};
  const Vector2 top = pressed ? base : Vector2(middle, middle - kRaise);
  const Vector2 whole{diameter, diameter};
  PictureCanvas canvas(static_cast<int>(diameter), static_cast<int>(diameter), face);
  if (pressed) {
    canvas.shape(
        {0.0f, 0.0f}, whole, [&](Vector2 p) { return circleDistance(p, base, middle - 1.0f); },
        [&](Vector2 p) {
          const float fall = smoothstep(radius - 4.0f, middle, glm::length(p - base));
          return withAlpha(kPressedHalo, kPressedHalo.a * (1.0f - fall));
        });
  } else {
    canvas.shape(
        {0.0f, 0.0f}, whole, [&](Vector2 p) { return circleDistance(p, base, radius); },
        [&](Vector2) { return scaled(face, 0.62f); });
  }
  const Color fill = pressed ? mix(face, kRimColor, 0.2f) : face;
  canvas.shape(
      {0.0f, 0.0f}, whole, [&](Vector2 p) { return circleDistance(p, top, radius); },
      [&](Vector2) { return kRimColor; });
  canvas.shape(
      {0.0f, 0.0f}, whole, [&](Vector2 p) { return circleDistance(p, top, radius - kRim); },
      [&](Vector2) { return fill; });
  if (!pressed) {
    // A soft shine across the upper part: light from above, like the panels' buttons.
    const Vector2 shine = top - Vector2(0.0f, radius * 0.42f);
    canvas.shape(
        {0.0f, 0.0f}, whole,
        [&](Vector2 p) {
          const Vector2 squashed{(p.x - shine.x) / 1.6f, p.y - shine.y};
          return std::max(glm::length(squashed) - radius * 0.36f, circleDistance(p, top, radius - kRim));
        },
        [&](Vector2) { return withAlpha(kRimColor, 0.28f); });
  }
  return canvas.picture();
}

}  // namespace

FunPictures definePictures(engine::World& world, Vector2 backdropSize, float captionFromTop, float buttonDiameter) {
  const auto* ui = engine::UiSystem::of(world);
  engine::TextRasterizer* text = ui != nullptr ? ui->rasterizer() : nullptr;
  FunPictures made;
  // The picture table outlives worlds: a captioned backdrop has its own name, so a world with text never
  // shows one painted without.
  made.backdrop = text != nullptr ? "Fun/Backdrop Captioned" : "Fun/Backdrop";
  if (!engine::Pictures::has(made.backdrop)) {
    // The caption is set now, while the rasterizer is at hand; the backdrop is painted when first shown.
    Picture words = text != nullptr ? text->render(kCaption, kCaptionSize, engine::FontFace::Text) : Picture{};
    engine::Pictures::defineOnce(made.backdrop, [=] { return backdrop(backdropSize, captionFromTop, words); });
  }
  for (const Position& position : kPositions) {
    const std::string name = "Fun/Button " + std::string(position.name);
    const Color face = position.face;
    engine::Pictures::defineOnce(name, [=] { return buttonFace(buttonDiameter, face, false); });
    engine::Pictures::defineOnce(name + " Pressed", [=] { return buttonFace(buttonDiameter, face, true); });
    made.buttonOff.push_back(name);
    made.buttonOn.push_back(name + " Pressed");
  }
  for (const auto& [act, glyph] : kActs) {
    const std::string name = "Fun/Act " + std::string(act);
    made.actIcons.push_back(name);
    if (text == nullptr || engine::Pictures::has(name)) continue;
    Picture picture = text->render(std::string(glyph), kEmojiSize, engine::FontFace::Emoji);
    if (picture.width > 0 && picture.height > 0) engine::Pictures::define(name, std::move(picture));
  }
  return made;
}

}  // namespace scene::fun_pictures
