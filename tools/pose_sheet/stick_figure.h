// Draws a posed rig the way the side camera sees it: each shape as a thick line or a disc, far limbs
// darker and drawn first, the head with an eye on the side it faces.
#pragma once

#include "drawing/raster.h"

namespace engine {
class GameObject;
}

namespace pose_sheet {

// Where the scene's x-y plane lands in the picture: world (0, 0) at (originX, originY), +x to the right,
// +y up, `pixelsPerUnit` pixels per scene unit.
struct SideView {
  float originX;
  float originY;
  float pixelsPerUnit;
};

void drawStickFigure(drawing::Image& image, engine::GameObject& root, const SideView& view);

}  // namespace pose_sheet
