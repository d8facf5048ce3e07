// Laying a piece out in its parent: anchors, pivot, offset, size and local scale, down from the canvas.
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// The placement of the canvas at the top of a tree; a piece outside any canvas sits on a default one.
UiPlacement rootPlacement(const GameObject* rootCanvasObject, const World& world) {
  if (rootCanvasObject) return rootCanvasObject->getComponent<Canvas>()->placement();
  return fitCanvas(kShortestCanvasHeight, uiWindowSize(world));
}

// The topmost canvas object above or at `object` (nullptr if none), and the objects under it down to
// `object` itself, top first.
const GameObject* chainToCanvas(const GameObject& object, std::vector<const GameObject*>& below) {
  std::vector<const GameObject*> upward;  // `object` first
  const GameObject* topCanvas = nullptr;
  size_t canvasIndex = 0;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    upward.push_back(&t->gameObject());
    if (t->gameObject().getComponent<Canvas>()) {
      topCanvas = upward.back();
      canvasIndex = upward.size() - 1;
    }
  }
  const size_t count = topCanvas ? canvasIndex : upward.size();
  below.assign(upward.begin(), upward.begin() + static_cast<std::ptrdiff_t>(count));
  std::reverse(below.begin(), below.end());
  return topCanvas;
}

}  // namespace

ScreenRect UiPlacement::window() const {
  const Vector2 a = frame.toWindow(local.min);
  const Vector2 b = frame.toWindow(local.max);
  return {glm::min(a, b), glm::max(a, b)};
}

Vector2 UiRect::pivotInParent(const UiPlacement& parent) const {
  const Vector2 parentSize = parent.local.size();
  const Vector2 anchorLow = parent.local.min + anchorMin * parentSize;
  const Vector2 anchorHigh = parent.local.min + anchorMax * parentSize;
  return anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
}

UiPlacement UiRect::placeIn(const UiPlacement& parent) const {
  const Vector2 parentSize = parent.local.size();
  const Vector2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
  const Vector2 pivotPoint = pivotInParent(parent);
  const Vector2 scale{transform().localScale.x, transform().localScale.y};

  UiPlacement placed;
  placed.local.min = pivotPoint - size * pivot;
  placed.local.max = placed.local.min + size;
  // Scaling about the pivot: the pivot maps to the same window point as in the parent's frame.
  placed.frame.scale = parent.frame.scale * scale;
  placed.frame.origin = parent.frame.origin + parent.frame.scale * (pivotPoint - scale * pivotPoint);
  placed.canvasScale = parent.canvasScale;
  return placed;
}

ScreenRect UiRect::screenRect() const { return placeIn(parentPlacement(gameObject())).window(); }

Vector2 UiRect::position() const {
  const UiPlacement parent = parentPlacement(gameObject());
  return parent.frame.toWindow(pivotInParent(parent));
}

void UiRect::setPosition(Vector2 windowPoint) {
  const UiPlacement parent = parentPlacement(gameObject());
  anchoredPosition += parent.frame.toLocal(windowPoint) - pivotInParent(parent);
}

UiPlacement parentPlacement(const GameObject& object) {
  std::vector<const GameObject*> below;
  const GameObject* canvas = chainToCanvas(object, below);
  UiPlacement placement = rootPlacement(canvas, object.world());
  // `below` runs from just under the canvas down to `object`; the parent's placement stops short of it.
  for (size_t i = 0; i + 1 < below.size(); ++i) {
    if (const auto* rect = below[i]->getComponent<UiRect>()) placement = rect->placeIn(placement);
  }
  return placement;
}

}  // namespace engine
