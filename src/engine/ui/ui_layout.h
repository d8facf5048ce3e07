// The interface as it stands this frame: every shown piece of every canvas, in drawing order, with its
// window rectangle. Drawing walks it forwards; finding what the finger touches walks it backwards.
#pragma once

#include <vector>

#include "engine/ui/text.h"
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

// The pixel size words of a piece are rasterized at: the canvas scale only, as a piece's local scale (a
// pulse, a pop) stretches the texture instead, so animating it costs no rasterizing.
int wordsPixelSize(float fontSize, const UiPlacement& placement);

// A line of words wider than its box shrinks to fit, down to this share of its size, and no further: below
// half, letters blur into a smear, and a name of thousands of letters would be a hairline.
inline constexpr float kSmallestShrink = 0.5f;

// How wide the words of a piece may be, in pixels at the canvas scale they are rasterized at, and whether
// they wrap: plain words that wrap break their lines at the box's width; one line may be as wide as fits
// the box at the smallest shrink (outlined words never wrap); emoji only shrink (0: any width), as does
// a piece without room.
struct WordsWidth {
  int pixels = 0;
  bool wrap = false;
};
WordsWidth wordsWidth(FontFace face, bool wrap, const ScreenRect& box, const UiPlacement& placement);

// Where a picture of words (`pictureSize` pixels, rasterized at the canvas scale) lands in a box, in window
// pixels: text at the piece's own scale, emoji scaled to the font size; a line wider than the box shrunk to
// its width; placed across by the alignment, centred up and down.
ScreenRect placeWords(Vector2 pictureSize, float fontSize, FontFace face, TextAlignment alignment,
                      const ScreenRect& box, const UiPlacement& placement);

}  // namespace engine
