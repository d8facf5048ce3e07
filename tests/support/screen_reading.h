// Reading a screen as a player sees it, from the interface's tree: every shown piece of words on a canvas
// with the rectangle its letters cover in the window (measured with the game's own fonts), the size its
// letters come out at, and what it is drawn over; and the contrast of two colours as WCAG defines it.
#pragma once

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_painter.h"

namespace screen_reading {

struct Words {
  const engine::GameObject* object = nullptr;
  std::string text;
  engine::FontFace face = engine::FontFace::Text;
  engine::Color color;
  engine::ScreenRect box;      // the piece's rectangle, window pixels
  engine::ScreenRect letters;  // what the drawn words cover
  float letterPixels = 0.0f;   // the letters' size on screen, after any shrinking to fit the box
  size_t drawnAt = 0;          // the piece's place in the drawing order
};

struct Screen {
  engine::Vector2 window;
  std::vector<engine::UiNode> nodes;  // the canvas's shown pieces, in drawing order
  std::vector<Words> words;
};

// The shown pieces under `canvas` laid out for the window, with their words measured by `text`.
Screen readScreen(const engine::World& world, const engine::GameObject& canvas, engine::Vector2 window,
                  engine::TextRasterizer& text);

// True when `object` is `ancestor` or lies under it.
bool isUnder(const engine::GameObject& object, const engine::GameObject& ancestor);
// The area two rectangles share, in square pixels (0 when they only touch).
float overlap(const engine::ScreenRect& a, const engine::ScreenRect& b);

// WCAG 2 relative luminance of an sRGB colour, and the contrast ratio of two, (L1 + 0.05) / (L2 + 0.05).
float relativeLuminance(const engine::Color& color);
float contrast(const engine::Color& a, const engine::Color& b);
// `top` drawn over `below` with its alpha, as the painter blends: the result is opaque.
engine::Color over(const engine::Color& top, const engine::Color& below);

}  // namespace screen_reading
