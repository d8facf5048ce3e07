// Measuring a laid-out screen's words and colours.
#include "support/screen_reading.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_textures.h"
#include "engine/world.h"

namespace screen_reading {
namespace {

// Undoes the sRGB curve, as luminance is a sum over linear light: 0.5 becomes about 0.214. Very
// dark channels use the straight part of the curve.
float linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// Narrows the rectangle at the left and right only: 100 to 300 with 10 becomes 110 to 290.
engine::ScreenRect inset(const engine::ScreenRect& rect, float horizontal) {
  return {{rect.min.x + horizontal, rect.min.y}, {rect.max.x - horizontal, rect.max.y}};
}

// The words as the UI system draws them: rasterized at the canvas scale, placed and shrunk by placeWords.
Words measure(const engine::UiNode& node, size_t index, const std::string& text, float fontSize, engine::FontFace face,
              const engine::Color& color, const engine::ScreenRect& box, engine::TextAlignment alignment, bool wrap,
              engine::TextRasterizer& rasterizer) {
  const int pixels = engine::wordsPixelSize(fontSize, node.placement);
  const engine::WordsWidth width = engine::wordsWidth(face, wrap, box, node.placement);
  // The width settles whether the words wrap; words that do not are cut to it before rendering.
  const engine::Picture picture =
      width.wrap ? rasterizer.renderWrapped(text, pixels, width.pixels)
                 : rasterizer.render(engine::cutToWidth(rasterizer, text, pixels, face, width.pixels), pixels, face);
  const engine::Vector2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
  Words words;
  words.object = node.object;
  words.text = text;
  words.face = face;
  words.color = color;
  words.box = box;
  words.letters = engine::placeWords(size, fontSize, face, alignment, box, node.placement);
  // The width the picture would have in the window without shrinking. With both scales 2, a 200
  // pixel picture stays 200; if placeWords made it 150 wide, 40 pixel letters count as 30. An
  // empty picture has no width to divide by and keeps the factor 1.
  const float unshrunk = size.x * node.placement.frame.scale.x / node.placement.canvasScale;
  words.letterPixels = static_cast<float>(pixels) * (unshrunk > 0.0f ? words.letters.size().x / unshrunk : 1.0f);
  words.drawnAt = index;
  return words;
}

}  // namespace

// Filters the layout without reordering it, so a piece's index in nodes is its drawing order among
// the canvas's pieces. The nodes and words point at the world's objects and must not outlive them.
Screen readScreen(const engine::World& world, const engine::GameObject& canvas, engine::Vector2 window,
                  engine::TextRasterizer& rasterizer) {
  Screen screen;
  screen.window = window;
  for (const engine::UiNode& node : engine::layoutUi(world, window)) {
    if (isUnder(*node.object, canvas)) screen.nodes.push_back(node);
  }
  for (size_t i = 0; i < screen.nodes.size(); ++i) {
    const engine::UiNode& node = screen.nodes[i];
    if (const auto* text = node.object->getComponent<engine::Text>(); text && text->enabled() && !text->text.empty()) {
      screen.words.push_back(measure(node, i, text->text, text->fontSize, text->face, text->color, node.rect,
                                     text->alignment, text->wrap, rasterizer));
    }
    // A field with nothing typed is measured by its placeholder, in the placeholder's colour. This
    // is a separate test from the one for Text, so an object with both gives two entries.
    if (const auto* field = node.object->getComponent<engine::InputField>(); field && field->enabled()) {
      const bool empty = field->text().empty();
      screen.words.push_back(measure(node, i, empty ? field->placeholder : field->text(), field->fontSize,
                                     engine::FontFace::Text, empty ? field->placeholderColor : field->textColor,
                                     inset(node.rect, field->padding * node.placement.frame.scale.x),
                                     engine::TextAlignment::Left, false, rasterizer));
    }
  }
  return screen;
}

bool isUnder(const engine::GameObject& object, const engine::GameObject& ancestor) {
  // Starts at the object's own transform, which is why an object counts as under itself.
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    if (&t->gameObject() == &ancestor) return true;
  }
  return false;
}

float overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
  const float across = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  const float up = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  // Both sides must be positive before multiplying: rectangles 5 apart on both axes would
  // otherwise share an area of 25.
  return across > 0.0f && up > 0.0f ? across * up : 0.0f;
}

// Alpha is ignored, so a translucent colour has to be flattened with over() first.
float relativeLuminance(const engine::Color& color) {
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float contrast(const engine::Color& a, const engine::Color& b) {
  const float la = relativeLuminance(a);
  const float lb = relativeLuminance(b);
  // Taking the larger and smaller makes the order of the arguments irrelevant. Black and white
  // give 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The alpha of below is not used; it is treated as opaque.
engine::Color over(const engine::Color& top, const engine::Color& below) {
  const float a = top.a;
  return {top.r * a + below.r * (1.0f - a), top.g * a + below.g * (1.0f - a), top.b * a + below.b * (1.0f - a), 1.0f};
}

}  // namespace screen_reading
