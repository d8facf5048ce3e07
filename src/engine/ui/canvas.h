// The root of a screen overlay: a reference canvas of 1080 × 1920 pixels, scaled to fit the window.
//
// Scaling: the whole reference canvas stays visible. The scale is the smaller of window width / 1080 and
// window height / 1920, and the scaled canvas is centred, so a window wider than 9:16 shows bars left and
// right and a taller one bars above and below; nothing on the canvas is ever cut off or stretched.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class World;

inline constexpr float kReferenceWidth = 1080.0f;
inline constexpr float kReferenceHeight = 1920.0f;

class Canvas : public Behaviour {
 public:
  explicit Canvas(GameObject& owner);
  ~Canvas() override;

  Vector2 referenceResolution{kReferenceWidth, kReferenceHeight};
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

// A reference canvas fitted to a window: centred, scaled by the smaller of the two ratios.
UiPlacement fitCanvas(Vector2 referenceResolution, Vector2 windowSize);

}  // namespace engine
