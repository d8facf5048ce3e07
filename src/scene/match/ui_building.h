// Small builders for the match's panels: pieces placed on the 1080 × 1920 canvas, painted cards, labels and
// big rounded buttons with a drop shadow, so each panel reads as a list of what it shows.
#pragma once

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace scene::ui {

// Where a piece sits in its parent: an anchor point (fractions of the parent), the offset of its pivot from
// there and its size, in reference pixels; y grows upward.
struct Place {
  engine::Vector2 anchor{0.5f, 0.5f};
  engine::Vector2 position{0.0f, 0.0f};
  engine::Vector2 size{100.0f, 100.0f};
  engine::Vector2 pivot{0.5f, 0.5f};
};

// Centred in the parent, offset by `position`.
inline Place centred(engine::Vector2 position, engine::Vector2 size) { return {{0.5f, 0.5f}, position, size}; }

// A piece laid out in its parent; with no parent given, at the scene root.
engine::GameObject& piece(engine::GameObject& parent, const std::string& name, const Place& place);
// A piece that covers its whole parent.
engine::GameObject& fill(engine::GameObject& parent, const std::string& name);

// A flat colour over the whole parent, catching the finger so nothing below it is pressed.
engine::Image& shade(engine::GameObject& parent, const std::string& name, engine::Color color);
// A rounded card of the given colour; the corner radius is in reference pixels.
engine::Image& card(engine::GameObject& parent, const std::string& name, const Place& place, engine::Color color,
                    float cornerRadius);

struct LabelStyle {
  float size = 56.0f;
  engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
  engine::TextAlignment alignment = engine::TextAlignment::Center;
  engine::FontFace face = engine::FontFace::Text;
};

engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& text, const Place& place,
                    const LabelStyle& style);
// A title: words straight on the scene, outlined so they read over sky, cloud, sun or grass alike.
engine::Text& title(engine::GameObject& parent, const std::string& name, const std::string& text, const Place& place,
                    const LabelStyle& style);
// An emoji used as an icon or a picture, `size` reference pixels tall.
engine::Text& emoji(engine::GameObject& parent, const std::string& name, const std::string& glyphs, const Place& place,
                    float size);

// A pill-shaped button with an outlined caption and a darker shadow under it; `onPress` runs at each click. Scripts
// and tests press it by `name`.
engine::Button& pillButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                           const Place& place, engine::Color color, float captionSize, std::function<void()> onPress);
// A round button whose face is a picture (an icon painted on a disc).
engine::Button& iconButton(engine::GameObject& parent, const std::string& name, const std::string& picture,
                           const Place& place, std::function<void()> onPress);

}  // namespace scene::ui
