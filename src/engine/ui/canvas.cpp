// Canvases: the cover-the-window scale and the list of canvases the UI system draws.
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Every live canvas of every world, in creation order; a canvas leaves the list when it is destroyed.
std::vector<Canvas*>& liveCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

Canvas::Canvas(GameObject& owner) : Behaviour(owner) { liveCanvases().push_back(this); }

Canvas::~Canvas() { std::erase(liveCanvases(), this); }

float Canvas::scaleFactor() const { return placement().canvasScale; }

UiPlacement Canvas::placement() const { return placementFor(uiWindowSize(gameObject().world())); }

UiPlacement Canvas::placementFor(Vector2 windowSize) const { return fitCanvas(shortestHeight, windowSize); }

UiPlacement fitCanvas(float shortestHeight, Vector2 windowSize) {
  const float scale = std::min(windowSize.x / kReferenceWidth, windowSize.y / shortestHeight);
  UiPlacement placement;
  placement.local = {{0.0f, 0.0f}, windowSize / scale};
  placement.frame.scale = {scale, scale};
  placement.frame.origin = {0.0f, 0.0f};
  placement.canvasScale = scale;
  return placement;
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().getComponent<Canvas>()) return false;
  }
  return true;
}

std::vector<Canvas*> Canvas::all(const World& world) {
  std::vector<Canvas*> found;
  for (Canvas* canvas : liveCanvases()) {
    if (&canvas->gameObject().world() == &world) found.push_back(canvas);
  }
  return found;
}

}  // namespace engine
