// Walking the canvases' trees top-down, laying each piece out inside its parent once.
#include "engine/ui/ui_layout.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

void addSubtree(GameObject& object, const UiPlacement& parent, std::vector<UiNode>& nodes) {
  if (!object.activeSelf()) return;
  // A switched-off canvas inside another hides what it holds, as a switched-off root canvas does.
  if (const auto* canvas = object.getComponent<Canvas>(); canvas && !canvas->enabled()) return;
  const auto* rect = object.getComponent<UiRect>();
  const UiPlacement placement = rect ? rect->placeIn(parent) : parent;
  nodes.push_back({&object, placement, placement.window()});
  for (Transform* child : object.transform().children()) addSubtree(child->gameObject(), placement, nodes);
}

}  // namespace

std::vector<UiNode> layoutUi(const World& world, Vector2 windowSize, bool behindScene) {
  std::vector<Canvas*> canvases = Canvas::all(world);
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

}  // namespace engine
