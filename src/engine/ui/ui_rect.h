// Where a piece of the user interface sits: anchors in its parent's rectangle, a pivot, an offset and a
// size in reference pixels (1080 × 1920 canvas), and the window rectangle that follows from them.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A rectangle in window pixels, origin at the bottom left.
struct ScreenRect {
  Vector2 min{0.0f, 0.0f};
  Vector2 max{0.0f, 0.0f};

  Vector2 size() const { return max - min; }
  Vector2 center() const { return (min + max) * 0.5f; }
  // Edges count as inside, so two touching rectangles share their border.
  bool contains(Vector2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

// How a piece's own coordinates (reference pixels) map to the window: window = origin + scale × local.
// The scale is the canvas scale times the local scales of the pieces above (and of the piece itself).
struct UiFrame {
  Vector2 origin{0.0f, 0.0f};
  Vector2 scale{1.0f, 1.0f};

  Vector2 toWindow(Vector2 local) const { return origin + scale * local; }
  Vector2 toLocal(Vector2 window) const { return (window - origin) / scale; }
};

// A laid-out piece: its rectangle in its own coordinates and the frame that takes them to the window.
struct UiPlacement {
  ScreenRect local;
  UiFrame frame;
  float canvasScale = 1.0f;  // window pixels per reference pixel, without any local scale

  ScreenRect window() const;
};

class UiRect : public Component {
 public:
  using Component::Component;

  // Anchors: corners of the piece's anchor box as fractions of the parent rectangle (0..1). Equal anchors
  // pin the piece to one point of the parent; apart, the piece stretches with the parent.
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  // The piece's own point that the position places, as a fraction of its size (0..1).
  Vector2 pivot{0.5f, 0.5f};
  // From the anchor box's pivot point to the piece's pivot, in reference pixels.
  Vector2 anchoredPosition{0.0f, 0.0f};
  // Size minus the anchor box's size, in reference pixels: with equal anchors, simply the size.
  Vector2 sizeDelta{100.0f, 100.0f};

  void setAnchor(Vector2 anchor) { anchorMin = anchorMax = anchor; }

  // The rectangle in window pixels, from the layout of the pieces above it up to the canvas.
  ScreenRect screenRect() const;
  // The pivot in window pixels, and moving the piece so its pivot lands on a window point.
  Vector2 position() const;
  void setPosition(Vector2 windowPoint);

  // Lays this piece out inside its parent's placement; the transform's local scale (x, y) scales the piece
  // and everything under it about the pivot.
  UiPlacement placeIn(const UiPlacement& parent) const;

 private:
  Vector2 pivotInParent(const UiPlacement& parent) const;
};

// Where `object`'s parent lies: laid out from the topmost canvas above `object` down through every UiRect
// in between (objects without one pass their parent's placement on). Outside any canvas, a default one.
UiPlacement parentPlacement(const GameObject& object);

}  // namespace engine
