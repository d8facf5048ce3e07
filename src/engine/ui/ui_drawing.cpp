// Drawing the interface: each shown piece's image, then its words, in layout order; open lists on top.
#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace engine {
namespace {

// The caret's width in reference pixels.
constexpr float kCaretWidth = 4.0f;
// Between a field's text and its character count, in reference pixels.
constexpr float kCountGap = 20.0f;

// Multiplies alpha along with the colour channels, so a half-transparent tint also fades the
// image: alpha 0.8 under a tint of 0.5 gives 0.4.
Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// An object without an enabled control gets the default colour, all ones, which leaves its image
// unchanged. Interactable is tested before the held control, so a control switched off under the
// finger shows its disabled look, not the pressed one.
Color tintOf(const GameObject& object, const Selectable* heldControl) {
  const auto* control = object.getComponent<Selectable>();
  if (!control || !control->enabled()) return {};
  if (!control->interactable) return control->disabledColor;
  return control == heldControl ? control->pressedColor : control->normalColor;
}

// Nothing stops the sides from crossing: a box narrower than twice the padding comes out with a
// negative width, which wordsWidth and placeWords treat as having no room.
ScreenRect inset(const ScreenRect& rect, float horizontal) {
  return {{rect.min.x + horizontal, rect.min.y}, {rect.max.x - horizontal, rect.max.y}};
}

}  // namespace

void UiSystem::renderBehindScene() {
  if (!painter_) return;
  // Nothing behind the scene is a control, so no pressed look to work out.
  for (const UiNode& node : layoutUi(world_, windowSize_, true)) drawNode(node, nullptr);
}

void UiSystem::render() {
  if (!painter_) return;
  // One layout serves the hit test and both drawing passes, so the pressed look and the lists
  // match the rectangles drawn this frame.
  const std::vector<UiNode> nodes = layoutUi(world_, windowSize_);
  // The pressed tint shows while the finger stays down on the control it pressed.
  Selectable* held = pressed_.get();
  const Input::Pointer finger = Input::interfacePointer();
  // Only the local pointer is cleared: pressed_ stays, so the tint comes back when the finger
  // slides onto the control again.
  if (held && !(finger.held && controlAt(nodes, finger.position) == held)) held = nullptr;
  for (const UiNode& node : nodes) drawNode(node, held);
  // Quads cover each other in call order, so the lists wait for a second pass; drawn with their
  // own node, they would lie under pieces that come later in the layout.
  for (const UiNode& node : nodes) {
    auto* dropdown = node.object->getComponent<Dropdown>();
    if (dropdown && dropdown->enabled() && dropdown->isExpanded()) drawList(*dropdown, node.rect, node.placement);
  }
}

// An object may carry several of these components. The order of the blocks is the order of depth:
// the image goes first and words land on top of it.
void UiSystem::drawNode(const UiNode& node, Selectable* heldControl) {
  GameObject& object = *node.object;
  if (const auto* image = object.getComponent<Image>(); image && image->enabled()) {
    UiQuad quad{node.rect.min, node.rect.max, image->color * tintOf(object, heldControl)};
    if (!image->sprite.empty()) {
      quad.texture = textures_.picture(image->sprite).id;
      // Texture 0 still draws, as a flat quad in the image's colour. The insert succeeds only the
      // first time a name is missing, so the log gets one line per name instead of one every
      // frame.
      if (quad.texture == 0 && reportedMissingPictures_.insert(image->sprite).second) {
        Log::debug("No picture named \"" + image->sprite + "\" (shown on \"" + object.name + "\")");
      }
    }
    quad.fill = image->fillMethod;
    // Without a fill method the whole image shows, whatever the fill amount says.
    quad.fillAmount = image->fillMethod == FillMethod::None ? 1.0f : image->fillAmount();
    painter_->drawQuad(quad);
  }
  if (const auto* text = object.getComponent<Text>(); text && text->enabled()) {
    drawWords(text->instanceId(), 0, text->text, text->fontSize, text->face, text->color, text->alignment, node.rect,
              node.placement, text->wrap);
  }
  if (const auto* dropdown = object.getComponent<Dropdown>(); dropdown && dropdown->enabled()) {
    // Padding is in reference units; the frame's scale, which includes the piece's own scale,
    // turns it into window pixels.
    drawWords(dropdown->instanceId(), 0, dropdown->captionText(), dropdown->fontSize, FontFace::Text,
              dropdown->textColor, TextAlignment::Left,
              inset(node.rect, dropdown->padding * node.placement.frame.scale.x), node.placement);
  }
  if (const auto* field = object.getComponent<InputField>(); field && field->enabled()) {
    ScreenRect box = inset(node.rect, field->padding * node.placement.frame.scale.x);
    if (field->showsCharacterCount && field->characterLimit > 0) {
      // The count takes the right end; the text keeps to what is left of the box.
      const ScreenRect count =
          drawWords(field->instanceId(), 2, field->countText(), field->countFontSize, FontFace::Text,
                    field->placeholderColor, TextAlignment::Right, box, node.placement);
      // A count that drew nothing has no width and takes no room. Otherwise, at scale 1, a box
      // from 0 to 400 with a 60-pixel count starting at 340 leaves the text 0 to 320. The max
      // keeps the box from turning inside out when the count fills it.
      if (count.max.x > count.min.x)
        box.max.x = std::max(box.min.x, count.min.x - kCountGap * node.placement.frame.scale.x);
    }
    const bool empty = field->text().empty();
    // Text and placeholder keep a texture each, so showing one or the other never rasterizes again.
    const ScreenRect words = drawWords(
        field->instanceId(), empty ? 1 : 0, empty ? field->placeholder : field->text(), field->fontSize, FontFace::Text,
        empty ? field->placeholderColor : field->textColor, TextAlignment::Left, box, node.placement);
    // The caret follows the words as placed, after any shrinking. In an empty field it stands at
    // the left edge, since the placeholder's end is not where typing starts. Its width never drops
    // below one window pixel: at scale 0.2 the 4 units would be 0.8.
    if (field->caretVisible(world_.time.unscaledTime)) {
      const Vector2 scale = node.placement.frame.scale;
      const float left = empty ? box.min.x : words.max.x;
      const float halfHeight = field->fontSize * scale.y * 0.5f;
      const float width = std::max(kCaretWidth * scale.x, 1.0f);
      painter_->drawQuad(
          {{left, box.center().y - halfHeight}, {left + width, box.center().y + halfHeight}, field->textColor});
    }
  }
}

// Each row's index also picks its option, so listRows must not return more rows than there are
// options. A value that matches no row leaves every row in the plain colour.
void UiSystem::drawList(Dropdown& dropdown, const ScreenRect& own, const UiPlacement& placement) {
  const std::vector<ScreenRect> rows = dropdown.listRows(own);
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool chosen = static_cast<int>(i) == dropdown.value();
    painter_->drawQuad({rows[i].min, rows[i].max, chosen ? dropdown.chosenItemColor : dropdown.itemColor});
    drawWords(dropdown.instanceId(), 1 + static_cast<int>(i), dropdown.options[i], dropdown.fontSize, FontFace::Text,
              dropdown.textColor, TextAlignment::Left, inset(rows[i], dropdown.padding * placement.frame.scale.x),
              placement);
  }
}

// Owner and slot together name one piece of text, so a component showing several needs a slot for
// each: a field uses 0 to 2, a drop-down 0 for its caption and 1 upward for its rows.
ScreenRect UiSystem::drawWords(InstanceId owner, int slot, const std::string& words, float fontSize, FontFace face,
                               const Color& color, TextAlignment alignment, const ScreenRect& box,
                               const UiPlacement& placement, bool wrap) {
  const int pixelSize = wordsPixelSize(fontSize, placement);
  const WordsWidth width = wordsWidth(face, wrap, box, placement);
  const UiTexture texture = textures_.text(owner, slot, words, pixelSize, face, width.pixels, width.wrap);
  // Without a texture the quad would be a solid block of the text colour. The empty rectangle at
  // the box's left edge still gives callers a usable place, such as for the caret.
  if (texture.id == 0) return {box.min, {box.min.x, box.max.y}};

  const ScreenRect placed = placeWords({static_cast<float>(texture.width), static_cast<float>(texture.height)},
                                       fontSize, face, alignment, box, placement);
  painter_->drawQuad({placed.min, placed.max, color, texture.id});
  return placed;
}

}  // namespace engine
