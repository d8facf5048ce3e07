// The interface as it stands this frame: every shown piece of every canvas, in drawing order, with its
// window rectangle. Drawing walks it forwards; finding what the finger touches walks it backwards.
#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace engine {

class GameObject;
class World;

struct UiNode {
  GameObject* object = nullptr;
  UiPlacement placement;
  ScreenRect rect;  // window pixels
};

// Canvases in ascending sorting order (creation order among equals); in each, parents before children and
// children in sibling order. Inactive objects and disabled canvases are left out with everything under them.
// Only the canvases on the asked side of the scene: in front of it (the interface) or behind it (the sky).
std::vector<UiNode> layoutUi(const World& world, Vector2 windowSize, bool behindScene = false);

}  // namespace engine
