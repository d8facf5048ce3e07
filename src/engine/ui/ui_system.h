// The interface's part in the frame: after the input system has read the finger and the keys, it hands
// typed text and Enter to the name field that has the focus and turns presses and releases into clicks on
// controls; at render time it draws every canvas through the painter.
//
// A click: the finger goes down and comes up on the same control, the topmost one under it (the last
// drawn piece that catches the finger decides, and passes it to the nearest control at or above it).
// A press on an image that is no control goes nowhere, so a panel keeps the finger from what lies below.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/frame_system.h"
#include "engine/handle.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_textures.h"

namespace engine {

class Dropdown;
class Selectable;
class World;

// The window of a headless run: half the reference canvas, 9:16.
inline constexpr Vector2 kHeadlessWindowSize{540.0f, 960.0f};

class UiSystem : public FrameSystem {
 public:
  // Painter and rasterizer may be nullptr (headless: nothing is drawn, layout and clicks still work);
  // otherwise they must outlive the world.
  UiSystem(World& world, UiPainter* painter, TextRasterizer* rasterizer, Vector2 windowSize);
  ~UiSystem() override;

  // The UI system installed in a world, if any.
  static UiSystem* of(const World& world);

  Vector2 windowSize() const { return windowSize_; }
  // Turns text into pictures; nullptr in a headless world, which draws no text.
  TextRasterizer* rasterizer() const { return textures_.rasterizer(); }
  // The window backend calls this when the window changes size (pixels).
  void setWindowSize(Vector2 windowSize) { windowSize_ = windowSize; }

  void readInput(float unscaledDeltaTime) override;
  // Draws the canvases in front of the scene.
  void render() override;
  // Draws the canvases behind the scene; the window's 3D pass calls it between its clear and its shapes.
  void renderBehindScene();
  void forget(Component& component) override;

 private:
  Selectable* controlAt(const std::vector<UiNode>& nodes, Vector2 point) const;
  // Whether some shown piece there keeps the finger from what lies below (the scene included).
  bool catchesFingerAt(const std::vector<UiNode>& nodes, Vector2 point) const;
  std::vector<std::pair<Dropdown*, ScreenRect>> openLists(const std::vector<UiNode>& nodes) const;
  void press(const std::vector<UiNode>& nodes, Vector2 point);
  void release(const std::vector<UiNode>& nodes, Vector2 point);

  void drawNode(const UiNode& node, Selectable* heldControl);
  void drawList(Dropdown& dropdown, const ScreenRect& own, const UiPlacement& placement);
  // Draws words in a box; returns the rectangle they cover (or the box's start when nothing is drawn).
  ScreenRect drawWords(InstanceId owner, int slot, const std::string& words, float fontSize, FontFace face,
                       const Color& color, TextAlignment alignment, const ScreenRect& box, const UiPlacement& placement,
                       bool wrap = false);

  World& world_;
  UiPainter* painter_;
  Vector2 windowSize_;
  UiTextures textures_;
  std::set<std::string> reportedMissingPictures_;

  // The press under way: the control it started on, or the open list and row it started on.
  Handle<Selectable> pressed_;
  Handle<Dropdown> pressedList_;
  int pressedRow_ = -1;
};

// The window size the world's interface lays out for: its UI system's, or the headless size without one.
Vector2 uiWindowSize(const World& world);

// Adds the UI system to the world; call after Input::install, so clicks see this frame's finger.
UiSystem& installUi(World& world, UiPainter* painter, TextRasterizer* rasterizer,
                    Vector2 windowSize = kHeadlessWindowSize);

}  // namespace engine
