// The root of a screen overlay: screens are designed on a reference canvas of 1080 × 1920 pixels (9:16),
// and the canvas covers the whole window, whatever its shape.
//
// Scaling: the scale is the smaller of window width / 1080 and window height / `shortestHeight`, and the
// canvas's rectangle is the window itself in reference pixels, so it is always at least 1080 wide and
// `shortestHeight` tall. A 9:16 window shows exactly the reference canvas; a taller one a taller canvas,
// a wider one a wider canvas whose scale follows the window's height. Pieces anchored to the middle keep
// their place around the centre, pieces anchored to an edge or a corner follow that edge of the window,
// and stretched pieces (shades, backdrops) cover it edge to edge. Nothing is stretched out of shape: the
// scale is the same across and up.
//
// Why the interface reads down to 1600 rather than 1920: in a landscape window a 1920-tall canvas would
// shrink every word to a third of the window's height over 1920 (42-pixel captions came out 13 pixels
// tall at 800 × 600); at 1600 the same window shows the interface 20 % larger, and every screen is laid
// out to fit 1600 reference pixels of height, its top and bottom pieces closing in on the middle.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class World;

inline constexpr float kReferenceWidth = 1080.0f;
inline constexpr float kReferenceHeight = 1920.0f;
// The shortest canvas the interface's screens are laid out to read in (see above).
inline constexpr float kShortestCanvasHeight = 1600.0f;

class Canvas : public Behaviour {
 public:
  explicit Canvas(GameObject& owner);
  ~Canvas() override;

  // Reference pixels of height the canvas never goes below; the sky behind the scene keeps the full 1920,
  // so its horizon and mountains scale with the window's height as the 3D view of fixed vertical field of
  // view does (at 9:16 and in any wider window).
  float shortestHeight = kShortestCanvasHeight;
  // Canvases draw in ascending order (higher on top); equal orders draw in creation order.
  int sortingOrder = 0;
  // A canvas behind the scene (the sky and far mountains) is drawn after the screen is cleared and before
  // the 3D shapes, which cover it; it takes no part in the finger. Such canvases keep their own order.
  bool behindScene = false;

  // Window pixels per reference pixel, for the window the world's UI draws into.
  float scaleFactor() const;
  // The canvas rectangle and frame for the world's UI window, or for a given window size.
  UiPlacement placement() const;
  UiPlacement placementFor(Vector2 windowSize) const;

  // A canvas with another canvas above it is laid out as an ordinary piece of that one.
  bool isRootCanvas() const;

  // The world's canvases in creation order, whatever their state.
  static std::vector<Canvas*> all(const World& world);
};

// A canvas fitted to a window: scaled by the smaller of width / 1080 and height / shortest height, its
// rectangle the whole window.
UiPlacement fitCanvas(float shortestHeight, Vector2 windowSize);

}  // namespace engine
