// Walking the canvases' trees top-down, laying each piece out inside its parent once.
#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Walks depth first, handing each placement down so that no piece has to climb to its canvas
// again. Returning before the push drops the object together with everything under it.
void addSubtree(GameObject& object, const UiPlacement& parent, std::vector<UiNode>& nodes) {
  if (!object.activeSelf()) return;
  // A switched-off canvas inside another hides what it holds, as a switched-off root canvas does.
  if (const auto* canvas = object.getComponent<Canvas>(); canvas && !canvas->enabled()) return;
  const auto* rect = object.getComponent<UiRect>();
  // An object without a UiRect still gets a node, with its parent's rectangle, and its children
  // are laid out as if it were not there.
  const UiPlacement placement = rect ? rect->placeIn(parent) : parent;
  nodes.push_back({&object, placement, placement.window()});
  for (Transform* child : object.transform().children()) addSubtree(child->gameObject(), placement, nodes);
}

}  // namespace

std::vector<UiNode> layoutUi(const World& world, Vector2 windowSize, bool behindScene) {
  std::vector<Canvas*> canvases = Canvas::all(world);
  // Nested canvases are dropped here because addSubtree reaches them from their root; kept, their
  // pieces would be listed twice.
  std::erase_if(canvases, [behindScene](Canvas* c) {
    return !c->isRootCanvas() || !c->isActiveAndEnabled() || c->behindScene != behindScene;
  });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UiNode> nodes;
  for (Canvas* canvas : canvases) {
    GameObject& root = canvas->gameObject();
    const UiPlacement placement = canvas->placementFor(windowSize);
    nodes.push_back({&root, placement, placement.window()});
    for (Transform* child : root.transform().children()) addSubtree(child->gameObject(), placement, nodes);
  }
  return nodes;
}

int wordsPixelSize(float fontSize, const UiPlacement& placement) {
  return std::max(1, static_cast<int>(std::lround(fontSize * placement.canvasScale)));
}

// A 300-pixel box on a piece with local scale 1.5 holds 200 rasterized pixels: wrapped lines break
// at 200, while a single line may reach 400 and be shrunk by half. The floor of 1 matters because
// 0 means any width.
WordsWidth wordsWidth(FontFace face, bool wrap, const ScreenRect& box, const UiPlacement& placement) {
  if (face == FontFace::Emoji || box.size().x <= 0.0f) return {};
  // The box in rasterized pixels: its width in window pixels without the piece's own scale.
  const float localScale = placement.frame.scale.x / placement.canvasScale;
  const float pixels = box.size().x / localScale;
  if (wrap && face == FontFace::Text) return {std::max(1, static_cast<int>(pixels)), true};
  return {std::max(1, static_cast<int>(pixels / kSmallestShrink)), false};
}

ScreenRect placeWords(Vector2 pictureSize, float fontSize, FontFace face, TextAlignment alignment,
                      const ScreenRect& box, const UiPlacement& placement) {
  Vector2 size = face == FontFace::Emoji
                     // Emoji come at one fixed size: scaled to the font size.
                     ? pictureSize * (fontSize / pictureSize.y) * placement.frame.scale
                     : pictureSize * placement.frame.scale / placement.canvasScale;
  const float room = box.size().x;
  // Both sides shrink by the same factor, keeping the letters' shape: 400 by 40 in a 300-pixel box
  // becomes 300 by 30. A box without room is skipped, as the factor would be zero or negative.
  if (size.x > room && room > 0.0f) size *= room / size.x;

  float left = box.min.x;
  if (alignment == TextAlignment::Center) left = box.center().x - size.x * 0.5f;
  if (alignment == TextAlignment::Right) left = box.max.x - size.x;
  const Vector2 min{left, box.center().y - size.y * 0.5f};
  return {min, min + size};
}

}  // namespace engine
