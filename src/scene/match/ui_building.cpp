// The panels' building blocks: each makes its piece, lays it out and gives it its look.
#include "scene/match/ui_building.h"

#include <utility>

#include "engine/world.h"
#include "scene/match/match_pictures.h"

namespace scene::ui {
namespace {

// How far below a button its darker base shows (reference pixels).
constexpr float kButtonShadowDrop = 12.0f;

// Scales red, green and blue but keeps alpha, so a see-through face gets an equally see-through
// base. At factor 0.7 a red of 0.5 becomes 0.35.
engine::Color darker(engine::Color color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

}  // namespace

engine::GameObject& piece(engine::GameObject& parent, const std::string& name, const Place& place) {
  engine::GameObject& object = parent.world().createObject(name, &parent);
  auto& rect = object.addComponent<engine::UiRect>();
  rect.setAnchor(place.anchor);
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return object;
}

engine::GameObject& fill(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& object = parent.world().createObject(name, &parent);
  auto& rect = object.addComponent<engine::UiRect>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  // With the anchors on opposite corners the rect already spans the parent; sizeDelta is added to
  // that span, so zero means no margin and no overhang.
  rect.sizeDelta = {0.0f, 0.0f};
  return object;
}

engine::Image& shade(engine::GameObject& parent, const std::string& name, engine::Color color) {
  // No sprite is set, so the colour stays flat. raycastTarget keeps its default, unlike on the
  // button shadows, because the shade has to catch presses.
  auto& image = fill(parent, name).addComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Image& card(engine::GameObject& parent, const std::string& name, const Place& place, engine::Color color,
                    float cornerRadius) {
  auto& image = piece(parent, name, place).addComponent<engine::Image>();
  // The picture is asked for at the size in `place`, so a rect resized later still carries corners
  // made for the old size.
  image.sprite = pictures::roundedRectangle(place.size, cornerRadius);
  image.color = color;
  return image;
}

engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& text, const Place& place,
                    const LabelStyle& style) {
  auto& words = piece(parent, name, place).addComponent<engine::Text>();
  words.text = text;
  words.fontSize = style.size;
  words.color = style.color;
  words.alignment = style.alignment;
  words.face = style.face;
  return words;
}

engine::Text& title(engine::GameObject& parent, const std::string& name, const std::string& text, const Place& place,
                    const LabelStyle& style) {
  // Works on a copy because the caller's style is const; whatever face it names is replaced.
  LabelStyle outlined = style;
  outlined.face = engine::FontFace::Outlined;
  return label(parent, name, text, place, outlined);
}

engine::Text& emoji(engine::GameObject& parent, const std::string& name, const std::string& glyphs, const Place& place,
                    float size) {
  // The values follow LabelStyle's field order, so reordering that struct means changing this list
  // too.
  return label(parent, name, glyphs, place,
               {size, {1.0f, 1.0f, 1.0f, 1.0f}, engine::TextAlignment::Center, engine::FontFace::Emoji});
}

engine::Button& pillButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                           const Place& place, engine::Color color, float captionSize, std::function<void()> onPress) {
  // Half the height turns each end into a semicircle: a button 160 high gets a radius of 80. The
  // width must be at least the height for both ends to fit.
  const float radius = place.size.y * 0.5f;
  Place base = place;
  base.position.y -= kButtonShadowDrop;
  // The shadow is a sibling of the button, not its child, so hiding or moving the button's object
  // alone leaves it behind. It is made first because the face has to cover all but its bottom
  // strip.
  auto& shadow = piece(parent, name + " Shadow", base).addComponent<engine::Image>();
  shadow.sprite = pictures::roundedRectangle(place.size, radius);
  shadow.color = darker(color, 0.7f);
  shadow.raycastTarget = false;

  engine::GameObject& object = piece(parent, name, place);
  auto& face = object.addComponent<engine::Image>();
  face.sprite = pictures::roundedRectangle(place.size, radius);
  face.color = color;
  auto& words = object.addComponent<engine::Text>();
  words.text = caption;
  words.fontSize = captionSize;
  words.color = {1.0f, 1.0f, 1.0f, 1.0f};
  // White on the bright faces measures 2 : 1 to 4 : 1; inside its rim it reads 18 : 1.
  words.face = engine::FontFace::Outlined;
  auto& button = object.addComponent<engine::Button>();
  button.onClick.add(std::move(onPress));
  return button;
}

engine::Button& iconButton(engine::GameObject& parent, const std::string& name, const std::string& picture,
                           const Place& place, std::function<void()> onPress) {
  Place base = place;
  // A shallower drop than the pill's: 12 * 0.6 = 7.2 reference pixels.
  base.position.y -= kButtonShadowDrop * 0.6f;
  auto& shadow = piece(parent, name + " Shadow", base).addComponent<engine::Image>();
  // Only the width is passed on, so `place` needs to be square for the shadow to match a round
  // face.
  shadow.sprite = pictures::disc(place.size.x);
  // A fixed dark tint: the face's colours are inside its picture, so there is no single colour to
  // give to darker().
  shadow.color = {0.05f, 0.06f, 0.14f, 0.3f};
  shadow.raycastTarget = false;

  engine::GameObject& object = piece(parent, name, place);
  auto& face = object.addComponent<engine::Image>();
  face.sprite = picture;
  auto& button = object.addComponent<engine::Button>();
  button.onClick.add(std::move(onPress));
  return button;
}

}  // namespace scene::ui
